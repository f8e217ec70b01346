# The two everyday commands: `make run` builds and starts the game,
# `make test` builds and runs every test. Both install missing packages first.
PRESET ?= release
ARGS ?=

.PHONY: deps configure build run test bench format clean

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

format:
	@find src tests bench tools fuzz -name '*.cpp' -o -name '*.h' | xargs -r clang-format -i

clean:
	rm -rf build
