# Thin wrapper over CMake. `make run` and `make test` install what is missing first.
MAKEFLAGS += --no-print-directory
BUILD   ?= build
JOBS    ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
FUZZ_SECONDS ?= 30

.PHONY: all deps configure build run test bench fuzz fuzz-smoke fontcheck package package-check clean

all: build

deps:
	@bash tools/setup.sh

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@bash tools/run-tutor.sh $(BUILD)

# Everything: unit and GUI tests (offscreen), the sanitizer build of the library tests,
# and a short fuzzing run. ctest's summary is the last thing printed.
test: build fuzz-smoke package-check
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The Debian packages tarnwick and fonts-sorvane, written into $(BUILD).
package: build
	@cd $(BUILD) && cpack -G DEB >cpack.log 2>&1 || { cat cpack.log; exit 1; }
	@ls $(BUILD)/*.deb

# Their file lists, desktop entry, AppStream data, lintian, and the unpacked program.
package-check: package
	@bash tools/check-packages.sh $(BUILD)

fuzz-smoke: deps
	@bash tools/fuzz.sh $(FUZZ_SECONDS)

fuzz: deps
	@bash tools/fuzz.sh 600

bench: build
	@bash tools/bench.sh $(BUILD)

fontcheck: build
	@cmake --build $(BUILD) --target fontcheck

art: ; @cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null && cmake --build $(BUILD) -j2 --target sorvane_font Brontel && cmake -S app/art/generator -B build-art >/dev/null && cmake --build build-art -j2 && QT_QPA_PLATFORM=offscreen build-art/art-generator --font $(BUILD)/font/Sorvane.ttf --library $(BUILD)/bin/libBrontel.so app/art
clean:
	rm -rf $(BUILD) build-fuzz
