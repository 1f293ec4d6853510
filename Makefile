# Thin wrapper over CMake. `make run` and `make test` install what is missing first.
MAKEFLAGS += --no-print-directory
# The builds below run their own jobs (-j $(JOBS)); they take no job slots from this make.
unexport MAKEFLAGS
JOBS    ?= $(shell nproc)
# More -D settings for every configure, after the preset's.
CMAKE_FLAGS ?=
FUZZ_SECONDS ?= 30
# The builds and their folders are the presets of CMakePresets.json: native (build),
# windows-x86 and windows-x64 (build-windows/x86, x64), wasm (build-wasm), fuzz (build-fuzz).
BUILD = build
WIN_BUILD = build-windows
WINE_PREFIX = $(abspath $(WIN_BUILD))/wineprefix
WASM_BUILD = build-wasm
EMSCRIPTEN_ENV = NODE_PATH=/usr/share/nodejs

.PHONY: all deps configure build run test windows windows-release wasm web web-deps serve bench fuzz fuzz-smoke fontcheck package package-check pixels clean

all: build

deps:
	@bash tools/setup.sh

configure: deps
	@cmake --preset native $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build --preset native -j $(JOBS)

run: build
	@bash tools/run-tutor.sh $(BUILD)

# Everything: unit and GUI tests (offscreen), the sanitizer build of the library tests,
# a short fuzzing run, the packages, Brontel.dll's and the run core's tests under Wine
# (the Wine server runs around ctest) and the run core's tests under node.
# ctest's summary is the last thing printed.
# The builds do not need one another, so they run side by side: one build's serial steps
# (configuring, the font, linking, the timed fuzzing) overlap the others' compiling, and
# the Windows releases and the packages' checks start as soon as their own build is done.
test: deps
	@$(MAKE) -j3 --output-sync=target build windows wasm web-deps fuzz-smoke windows-release package-check
	@bash tools/wine-session.sh start $(WINE_PREFIX) $(WIN_BUILD)/x86/bin/start_probe.exe
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS); \
	  rc=$$?; bash $(CURDIR)/tools/wine-session.sh stop $(WINE_PREFIX); exit $$rc

# Brontel.dll, the run core and Tarnwick.exe for 32- and 64-bit Windows, with their tests,
# by the MinGW-w64 cross compilers.
windows: deps
	@for arch in x86 x64; do \
	  cmake --preset windows-$$arch $(CMAKE_FLAGS) >/dev/null && \
	  cmake --build --preset windows-$$arch -j $(JOBS) || exit 1; \
	done

# Tarnwick for Windows: the portable zips (win64, win32) and the installer, in
# $(WIN_BUILD)/release (with the installer's 64-bit twin for the tests in test/).
windows-release: windows
	@/usr/bin/python3 win32/release/make_release.py --source . --x64 $(WIN_BUILD)/x64/bin \
	  --x86 $(WIN_BUILD)/x86/bin --out $(WIN_BUILD)/release

# The converter and the run core as WebAssembly, with the core's tests (run under node).
wasm: deps
	@$(EMSCRIPTEN_ENV) cmake --preset wasm $(CMAKE_FLAGS) >/dev/null && \
	  $(EMSCRIPTEN_ENV) cmake --build --preset wasm -j $(JOBS)

# The web edition: the WebAssembly build writes its static folder build-web/site; its
# browser tests' packages come from their lock file; `make serve` serves it on localhost.
web: wasm

web-deps:
	@[ -d web/tests/node_modules/puppeteer-core ] || \
	  (cd web/tests && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)

PORT ?= 8614
serve: web
	@node web/tools/serve.mjs build-web/site $(PORT)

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

bench: build windows web web-deps
	@bash tools/bench.sh $(BUILD) $(WIN_BUILD)
	@node web/tests/bench.mjs

fontcheck: build
	@cmake --build $(BUILD) --target fontcheck

art: ; @cmake --preset native $(CMAKE_FLAGS) >/dev/null && cmake --build $(BUILD) -j2 --target sorvane_font Brontel && cmake -S app/art/generator -B build-art >/dev/null && cmake --build build-art -j2 && QT_QPA_PLATFORM=offscreen build-art/art-generator --font $(BUILD)/font/Sorvane.ttf --library $(BUILD)/bin/libBrontel.so app/art
# Everything the builds and tests write into the tree.
clean:
	rm -rf $(BUILD) build-fuzz $(WIN_BUILD) $(WASM_BUILD) build-web build-art Testing
	find . -name __pycache__ -type d -prune -exec rm -rf {} +

# The windows of every edition pictured in fixed states from this tree's builds into AFTER
# (make build windows web first), and compared pixel by pixel with the pictures in BEFORE
# (see tools/pixels/README.md).
PIXELS = /usr/bin/python3 tools/pixels/pixels.py
pixels: web-deps
	@[ -n "$(BEFORE)" ] && [ -n "$(AFTER)" ] || { echo "usage: make pixels BEFORE=DIR AFTER=DIR" >&2; exit 2; }
	@for f in $(BUILD)/bin/Tarnwick $(WIN_BUILD)/x64/bin/Tarnwick.exe build-web/site/index.html; do \
	  [ -e $$f ] || { echo "no $$f: make build windows web first" >&2; exit 2; }; done
	@$(PIXELS) capture --edition qt --bin $(BUILD)/bin --out $(AFTER)
	@$(PIXELS) capture --edition win32 --bin $(WIN_BUILD)/x64/bin --out $(AFTER)
	@$(PIXELS) capture --edition web --site build-web/site --out $(AFTER)
	@$(PIXELS) compare $(BEFORE) $(AFTER) --diff $(AFTER)/diff
