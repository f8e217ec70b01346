# The two everyday commands: `make run` builds and starts the game,
# `make test` builds and runs every test. Both install missing packages first.
PRESET ?= release
ARGS ?=

.PHONY: deps configure build run test bench fuzz format clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET)

run: build
	./build/$(PRESET)/zorbel $(ARGS)

test: build
	ctest --preset $(PRESET)

bench: build
	@for b in build/$(PRESET)/bench/bench_*; do echo "== $$b"; $$b $(ARGS) || exit 1; done

# Runs every fuzz target for FUZZ_SECONDS seconds each, four at a time (clang build,
# preset "fuzz"); each prints its final coverage ("cov:" edges). See scripts/fuzz.sh.
FUZZ_SECONDS ?= 20
fuzz: deps
	@cmake --preset fuzz >/dev/null && cmake --build --preset fuzz
	@bash scripts/fuzz.sh $(FUZZ_SECONDS)

format:
	@find src tests bench tools fuzz -name '*.cpp' -o -name '*.h' | xargs -r clang-format -i

clean:
	rm -rf build
