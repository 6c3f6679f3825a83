# Thin front door to CMake; see README.md.
BUILD ?= build
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60

.PHONY: all quorbel run test bench fuzz sanitize format clean

all: quorbel

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

quorbel: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target quorbel

run: quorbel
	./$(BUILD)/quorbel

test: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)
	./$(BUILD)/quorbel_bench
	bash bench/bc_compare.sh ./$(BUILD)/quorbel

sanitize:
	cmake -S . -B build-san -G Ninja -DQUORBEL_SANITIZE=ON -DQUORBEL_BENCH=OFF
	cmake --build build-san -j $(JOBS)
	ctest --test-dir build-san --output-on-failure -j $(JOBS)

fuzz:
	CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DQUORBEL_FUZZ=ON -DQUORBEL_TESTS=OFF -DQUORBEL_BENCH=OFF \
	  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=undefined"
	cmake --build build-fuzz -j $(JOBS)
	bash fuzz/run_all.sh build-fuzz $(FUZZ_SECONDS)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) build-san build-fuzz
