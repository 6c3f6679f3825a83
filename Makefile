# Thin front door to CMake; see README.md. On a machine without make,
# `bash tools/setup.sh TARGET` installs make and the rest, then runs the same target.
BUILD ?= build
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
# The program's arguments for `make run`, as in: make run ARGS="--dir /tmp/cells"
ARGS ?=
# Where `make install` puts the program, and a staging root before it (for packagers).
PREFIX ?= /usr/local
DESTDIR ?=

.PHONY: all quorbel run test bench fuzz sanitize format clean install install-built uninstall deb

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

# The program, its manual page and the detailed help files, which the program copies from
# PREFIX/share/quorbel into a data directory that lacks them.
install: quorbel
	$(MAKE) --no-print-directory install-built

# The same without building first: what $(BUILD) holds already.
install-built:
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# Exactly the files install writes, then the one folder that is the program's own.
uninstall:
	rm -f "$(DESTDIR)$(PREFIX)/bin/quorbel" "$(DESTDIR)$(PREFIX)/share/man/man1/quorbel.1"
	rm -f "$(DESTDIR)$(PREFIX)"/share/quorbel/qrb0[0-9][0-9].txt
	if [ -d "$(DESTDIR)$(PREFIX)/share/quorbel" ]; then rmdir "$(DESTDIR)$(PREFIX)/share/quorbel"; fi

# build-deb/quorbel_VERSION_ARCH.deb, from a build of its own with PREFIX /usr.
deb:
	$(SETUP) deb
	bash tools/make_deb.sh build-deb $(JOBS)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) build-san build-fuzz build-deb
