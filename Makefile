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

# Runs every fuzz target for FUZZ_SECONDS seconds each (clang build, preset "fuzz").
FUZZ_SECONDS ?= 20
fuzz: deps
	@cmake --preset fuzz >/dev/null && cmake --build --preset fuzz
	@for f in build/fuzz/fuzz/fuzz_*; do echo "== $$f"; \
	  mkdir -p build/fuzz/corpus/$$(basename $$f); \
	  $$f -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=build/fuzz/ build/fuzz/corpus/$$(basename $$f) >build/fuzz/$$(basename $$f).log 2>&1 || { tail -n 30 build/fuzz/$$(basename $$f).log; exit 1; }; tail -n 1 build/fuzz/$$(basename $$f).log; done

format:
	@find src tests bench tools fuzz -name '*.cpp' -o -name '*.h' | xargs -r clang-format -i

clean:
	rm -rf build
