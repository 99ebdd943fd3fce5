# The README's two commands: `make run` and `make test`. `make` alone builds into build/.
BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
DATA_DIR ?= $(or $(XDG_DATA_HOME),$(HOME)/.local/share)/quillo-planner

.PHONY: all setup configure build run test bench fuzz clean

all: build

setup:
	@bash scripts/setup.sh

$(BUILD_DIR)/CMakeCache.txt:
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

configure: $(BUILD_DIR)/CMakeCache.txt

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: setup build
	mkdir -p "$(DATA_DIR)"
	cd "$(DATA_DIR)" && exec "$(CURDIR)/$(BUILD_DIR)/quillo"

test: setup build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

bench: setup build
	for b in store calendar project contacts; do $(BUILD_DIR)/bench/$${b}_bench || exit 1; done

# Each fuzz target of fuzz/ for FUZZ_SECONDS (in build-fuzz/, built with clang).
FUZZ_SECONDS ?= 60
fuzz: setup
	bash scripts/fuzz.sh $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD_DIR) build-fuzz
