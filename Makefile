# The commands of README.md. Each installs missing packages and builds what it needs.
JOBS ?= $(shell nproc)
PRESET ?= release
PREFIX ?= /usr/local
BUILD := build/$(PRESET)
SOURCES = $(shell find src apps tests bench -name '*.h' -o -name '*.cpp')

.PHONY: all packages configure run install test sanitize bench format check-format lint clean

all: configure
	cmake --build $(BUILD) -j $(JOBS)

packages:
	@tools/install-packages.sh

configure: packages
	@test -f $(BUILD)/build.ninja || cmake --preset $(PRESET)

run: configure
	cmake --build $(BUILD) -j $(JOBS) --target vantrel
	$(BUILD)/vantrel $(ARGS)

install: configure
	cmake --build $(BUILD) -j $(JOBS) --target vantrel-player vantrel-server
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(abspath $(PREFIX))"

test: all
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure --no-tests=error --timeout 600

sanitize:
	$(MAKE) test PRESET=sanitize

bench: configure
	cmake --build $(BUILD) -j $(JOBS) --target vantrel-bench
	$(BUILD)/vantrel-bench $(ARGS)

format: packages
	@clang-format -i $(SOURCES)

check-format: packages
	@clang-format --dry-run --Werror $(SOURCES)
	@tools/check-layers.sh

lint: check-format
	cmake --preset dev -B build/lint -DCMAKE_CXX_COMPILER=clang++-16 -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON
	run-clang-tidy-16 -p build/lint -j $(JOBS) -quiet '/(src|apps)/'

clean:
	rm -rf build
