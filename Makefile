# The two everyday commands: `make run` builds and starts the game,
# `make test` builds and runs every test. Both install missing packages first:
# each target installs the package lists it needs (scripts/packages*.txt), no more.
PRESET ?= release
ARGS ?=

.PHONY: deps configure build run test bench fuzz format clean web web-run web-test web-dist \
	package package-test balance

# Target-specific values reach the prerequisites too, so `deps` installs what the
# target asked for needs.
DEPS_LISTS = packages.txt
test bench fuzz format: DEPS_LISTS += packages-test.txt
web web-run web-test web-dist: DEPS_LISTS += packages-web.txt
package package-test: DEPS_LISTS += packages-release.txt
balance: DEPS_LISTS += packages-balance.txt
# The page's e2e tries its fetch against the native stand-in of the store's services.
web-test: DEPS_LISTS += packages-test.txt

deps:
	@bash scripts/install-deps.sh $(DEPS_LISTS)

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET)

run: build
	./build/$(PRESET)/zorbel $(ARGS)

test: build
	ctest --preset $(PRESET)

# The balance simulator's four players over seven days of play: milestone tables, CSV files
# and charts in build/balance/ (tools/balance, docs/DEVELOPING.md).
balance: build
	@mkdir -p build/balance
	./build/$(PRESET)/tools/balance/zorbel-balance --days 7 --out build/balance \
		--policy greedy --policy idle:10 --policy ads --policy away $(ARGS) > build/balance/milestones.txt || \
		{ cat build/balance/milestones.txt; exit 1; }
	@echo "build/balance: milestones.txt, output.png, coins.png, output-day1.png, the CSV files"

bench: build
	@for b in build/$(PRESET)/bench/bench_*; do echo "== $$b"; $$b $(ARGS) || exit 1; done

# Runs every fuzz target for FUZZ_SECONDS seconds each, four at a time (clang build,
# preset "fuzz"); each prints its final coverage ("cov:" edges). See scripts/fuzz.sh.
FUZZ_SECONDS ?= 20
fuzz: deps
	@cmake --preset fuzz >/dev/null && cmake --build --preset fuzz
	@bash scripts/fuzz.sh $(FUZZ_SECONDS)

# The game in a web browser. `make web` builds the wasm libraries once into build/web-deps,
# the sounds and the intro clip natively (build/release), then the page into build/web/site.
# `make web-run` serves it on 127.0.0.1 (WEB_PORT); `make web-test` runs the portable tests
# under node and the page in chromium (screenshots in build/web/e2e), with the native stand-in
# of the store's services that the page's fetch is tried against and the native program that
# makes the saved states it starts from.
WEB_PORT ?= 8420
# Where the wasm libraries are built and kept (CI keeps them outside the clone).
WEB_DEPS ?= build/web-deps
web: deps
	@bash scripts/web/build-libs.sh $(WEB_DEPS)
	@cmake --preset release >/dev/null && cmake --build --preset release --target zorbel_sounds zorbel_intro_web
	@NODE_PATH=/usr/share/nodejs cmake --preset web -DZORBEL_WEB_PREFIX=$(abspath $(WEB_DEPS))/prefix >/dev/null && cmake --build --preset web

web-run: web
	node scripts/web/serve.js build/web/site $(WEB_PORT)

web-test: web-dist
	@bash scripts/web/install-test-tools.sh build/web-node
	@cmake --build --preset release --target sorvik_test_service zorbel
	ctest --preset web
	@bash scripts/web/dist-check.sh build/dist/zorbel-web-$$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/web/CMakeCache.txt).tar.gz build/web/e2e-dist

# The page as one archive for any static host: build/dist/zorbel-web-<version>.tar.gz.
web-dist: web
	@bash scripts/web/dist.sh build/web/site build/web

# The Debian package of the desktop game (build/dist/zorbel_<version>_<arch>.deb), and its
# check: the package unpacked and played outside the repository (scripts/package/).
package: build
	@bash scripts/package/make-package.sh build/$(PRESET)

package-test: package
	@bash scripts/package/check-package.sh build/dist/zorbel_$$(build/$(PRESET)/zorbel --version | cut -d' ' -f2)_$$(dpkg --print-architecture).deb

format: deps
	@find src tests bench tools fuzz -name '*.cpp' -o -name '*.h' | xargs -r clang-format -i

clean:
	rm -rf build
