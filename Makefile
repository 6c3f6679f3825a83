# Thin front door to CMake; see README.md.
BUILD ?= build
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60

.PHONY: all quorbel run test bench fuzz sanitize format clean

all: quorbel

# Each target first makes sure the machine has what it needs (tools/setup.sh installs it
# on Debian and Ubuntu), then configures again so that libraries installed since the last
# run are found.
CONFIGURE = cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

quorbel:
	bash tools/setup.sh build
	$(CONFIGURE) >/dev/null
	cmake --build $(BUILD) -j $(JOBS) --target quorbel

run: quorbel
	./$(BUILD)/quorbel

test:
	bash tools/setup.sh test
	$(CONFIGURE) -DQUORBEL_REQUIRE_TESTS=ON >/dev/null
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench:
	bash tools/setup.sh bench
	$(CONFIGURE) -DQUORBEL_REQUIRE_TESTS=ON >/dev/null
	cmake --build $(BUILD) -j $(JOBS)
	./$(BUILD)/quorbel_bench
	bash bench/compare.sh ./$(BUILD)/quorbel

sanitize:
	bash tools/setup.sh test
	cmake -S . -B build-san -G Ninja -DQUORBEL_SANITIZE=ON -DQUORBEL_BENCH=OFF
	cmake --build build-san -j $(JOBS)
	ctest --test-dir build-san --output-on-failure -j $(JOBS)

fuzz:
	bash tools/setup.sh fuzz
	CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DQUORBEL_FUZZ=ON -DQUORBEL_TESTS=OFF -DQUORBEL_BENCH=OFF \
	  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=undefined"
	cmake --build build-fuzz -j $(JOBS)
	bash fuzz/run_all.sh build-fuzz $(FUZZ_SECONDS)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) build-san build-fuzz
