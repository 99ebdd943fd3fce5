# SPDX-License-Identifier: GPL-3.0-or-later
# The README's two commands: `make run` and `make test`. `make` alone builds into build/.
BUILD_DIR ?= build
ASAN_DIR ?= build-asan
ASAN_ALL_DIR ?= build-asan-all
AARCH64_DIR ?= build-aarch64-check
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# Extra CMake options for build/, e.g. CMAKE_ARGS=-DQUILLO_WERROR=ON (what CI uses).
CMAKE_ARGS ?=
SANITIZED = -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLO_SANITIZE=ON -DQUILLO_BUILD_BENCH=OFF
# Qt keeps a few objects alive to the process's end; the sanitizers report real faults only.
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

PREFIX ?= /usr/local

.PHONY: all setup configure build run test test-look bench fuzz clean format format-check test-asan test-asan-all \
        install package check-aarch64

all: build

setup:
	@bash scripts/setup.sh

configure: setup
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: setup build
	exec "$(CURDIR)/$(BUILD_DIR)/quillo" --user-data

# The program, its menu entry, icon, AppStream file, man page and manual under PREFIX (DESTDIR is
# honoured, as usual).
install: build
	cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

# The Debian package of debian/, built by dpkg-buildpackage from a copy of the tracked files, moved
# to build/ (quillo-planner_VERSION_ARCH.deb, for `apt install ./build/file.deb`).
package: setup
	bash scripts/package.sh $(BUILD_DIR) $(JOBS)

test: setup build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# The suite again as a Turkish desktop with a dark theme and an 11-point font would run it: the
# windows' own look and the files must not change with any of them. The package, which no look
# touches, is built and checked once, by the test run.
test-look: setup build
	cd $(BUILD_DIR) && QUILLO_TEST_LOCALE=tr_TR.UTF-8 QUILLO_TEST_LOOK=dark ctest --output-on-failure -LE install -j $(JOBS)

# The data library's tests (file formats, scanners, rules) under AddressSanitizer and
# UndefinedBehaviorSanitizer; no window is built.
test-asan: setup
	cmake -S . -B $(ASAN_DIR) $(SANITIZED) -DQUILLO_DATA_TESTS_ONLY=ON
	cmake --build $(ASAN_DIR) -j $(JOBS)
	cd $(ASAN_DIR) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)

# The whole suite, windows and real-window tests included, under the sanitizers.
test-asan-all: setup
	cmake -S . -B $(ASAN_ALL_DIR) $(SANITIZED)
	cmake --build $(ASAN_ALL_DIR) -j $(JOBS)
	cd $(ASAN_ALL_DIR) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)

bench: setup build
	for b in store calendar project contacts tracker cli; do $(BUILD_DIR)/bench/$${b}_bench || exit 1; done

# Each fuzz target of fuzz/ for FUZZ_SECONDS (in build-fuzz/, built with clang).
FUZZ_SECONDS ?= 60
fuzz: setup
	bash scripts/fuzz.sh $(FUZZ_SECONDS)

# Every source compiled for aarch64 (syntax and types only), so the portable scan cannot rot.
check-aarch64: setup
	bash scripts/aarch64-check.sh $(AARCH64_DIR)

# Formats every tracked C++ file in place; format-check only says whether one differs.
format:
	git ls-files -z '*.h' '*.cpp' | xargs -0 clang-format -i

format-check:
	git ls-files -z '*.h' '*.cpp' | xargs -0 clang-format --dry-run --Werror

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(ASAN_ALL_DIR) $(AARCH64_DIR) build-fuzz
