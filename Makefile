# Thin front door to CMake; see README.md. On a machine without make,
# `bash tools/setup.sh TARGET` installs make and the rest, then runs the same target.
BUILD ?= build
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
# The program's arguments for `make run`, as in: make run ARGS="--dir /tmp/cells"
ARGS ?=

.PHONY: all quorbel run test bench fuzz sanitize format clean

all: quorbel

# Each target first makes sure the machine has what it needs (tools/setup.sh installs it
# on Debian and Ubuntu), then configures again so that libraries installed since the last
# run are found.
SETUP = bash tools/setup.sh --install-only
CONFIGURE = cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

quorbel:
	$(SETUP) quorbel
	$(CONFIGURE) >/dev/null
	cmake --build $(BUILD) -j $(JOBS) --target quorbel

run: quorbel
	./$(BUILD)/quorbel $(ARGS)

test:
	$(SETUP) test
	$(CONFIGURE) -DQUORBEL_REQUIRE_TESTS=ON >/dev/null
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench:
	$(SETUP) bench
	$(CONFIGURE) -DQUORBEL_REQUIRE_TESTS=ON >/dev/null
	cmake --build $(BUILD) -j $(JOBS)
	./$(BUILD)/quorbel_bench
	bash bench/compare.sh ./$(BUILD)/quorbel

sanitize:
	$(SETUP) sanitize
	cmake -S . -B build-san -G Ninja -DQUORBEL_SANITIZE=ON -DQUORBEL_BENCH=OFF
	cmake --build build-san -j $(JOBS)
	ctest --test-dir build-san --output-on-failure -j $(JOBS)

# The compiler is looked up after the set-up, which may just have installed it.
fuzz:
	$(SETUP) fuzz
	CXX="$$(bash tools/setup.sh --fuzz-compiler)" cmake -S . -B build-fuzz -G Ninja \
	  -DQUORBEL_FUZZ=ON -DQUORBEL_TESTS=OFF -DQUORBEL_BENCH=OFF \
	  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=undefined"
	cmake --build build-fuzz -j $(JOBS)
	bash fuzz/run_all.sh build-fuzz $(FUZZ_SECONDS)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) build-san build-fuzz
