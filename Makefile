# The commands of README.md. Each installs missing packages and builds what it needs.
JOBS ?= $(shell nproc)
PRESET ?= release
PREFIX ?= /usr/local
BUILD := build/$(PRESET)
SOURCES = $(shell find src apps tests bench -name '*.h' -o -name '*.cpp')

.PHONY: all packages configure run install test sanitize soak bench format check-format lint lint-changes clean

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

# ARGS go to both runs of tools/soak.py. The sanitizers get a share of the monkey's inputs.
SANITIZED_INPUTS ?= 10000
soak: configure
	cmake --build $(BUILD) -j $(JOBS) --target vantrel-drive tutorial_tests
	tools/soak.py $(BUILD)/vantrel-drive --jobs $(JOBS) $(ARGS)
	$(MAKE) configure PRESET=sanitize
	cmake --build build/sanitize -j $(JOBS) --target vantrel-drive
	tools/soak.py build/sanitize/vantrel-drive --jobs $(JOBS) $(ARGS) --only monkey --inputs $(SANITIZED_INPUTS)

bench: configure
	@tools/install-packages.sh tools/bench-packages.txt
	cmake --build $(BUILD) -j $(JOBS) --target vantrel-bench vantrel
	$(BUILD)/vantrel-bench $(ARGS)

format: packages
	@clang-format -i $(SOURCES)

check-format: packages
	@clang-format --dry-run --Werror $(SOURCES)
	@tools/check-layers.sh

LINT_CONFIGURE = cmake --preset dev -B build/lint -DCMAKE_CXX_COMPILER=clang++-16 -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON

lint: check-format
	$(LINT_CONFIGURE)
	run-clang-tidy-16 -p build/lint -j $(JOBS) -quiet '/(src|apps)/'
	python3 tools/lint_changes.py --record

# Only what has changed since the whole lint last passed, as .ci/lint-clean records, and what includes it.
lint-changes: check-format
	$(LINT_CONFIGURE)
	python3 tools/lint_changes.py build/lint --jobs $(JOBS)

clean:
	rm -rf build
