# Entry points: `make run`, `make test`, `make bench`, `make fuzz`, `make install`, `make deb`.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)
PREFIX     ?= /usr/local
CMAKE_FLAGS = -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

# The fuzzing build (clang, libFuzzer): seconds per target, targets at once, processes per target.
FUZZ_BUILD    ?= build-fuzz
FUZZ_S        ?= 60
FUZZ_PARALLEL ?= 4
FUZZ_JOBS     ?= 1
FUZZ_PACKAGES  = clang libfuzzer-14-dev libclang-rt-14-dev llvm-14

.PHONY: run test bench fuzz setup setup-fuzz build build-asan install deb clean

setup:
	@bash scripts/setup.sh

$(BUILD)/build.ninja: CMakeLists.txt | setup
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: setup $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

$(ASAN_BUILD)/build.ninja: CMakeLists.txt | setup
	cmake -S . -B $(ASAN_BUILD) $(CMAKE_FLAGS) -DGRYX_SANITIZE=ON

# AddressSanitizer + UndefinedBehaviorSanitizer (LeakSanitizer on) build of the program and tests.
build-asan: setup $(ASAN_BUILD)/build.ninja
	cmake --build $(ASAN_BUILD) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "The simulator opens a window and needs a display, but none is set (DISPLAY is empty)."; \
	  echo "Without a desktop, run it under a virtual X server:"; \
	  echo "    xvfb-run -s '-screen 0 1920x1080x24' make run"; \
	  exit 1; \
	fi
	$(BUILD)/src/gryx

SAN_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1 \
          UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
          LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp

test: build build-asan
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen $(SAN_ENV) ctest --output-on-failure -j $(JOBS)

bench: build
	bash scripts/bench.sh $(BUILD)

setup-fuzz:
	@bash scripts/setup.sh $(FUZZ_PACKAGES)

$(FUZZ_BUILD)/build.ninja: CMakeLists.txt fuzz/CMakeLists.txt | setup-fuzz
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) $(CMAKE_FLAGS) -DGRYX_FUZZ=ON

# Every reader fuzzed for FUZZ_S seconds (scripts/fuzz.sh); the drawing tests write the seeds
# their tables hold.
fuzz: setup-fuzz $(FUZZ_BUILD)/build.ninja $(BUILD)/build.ninja
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	cmake --build $(BUILD) -j $(JOBS) --target drawing_tests drawing_svg_tests drawing_hpgl_tests drawing_gcode_tests
	FUZZ_S=$(FUZZ_S) FUZZ_PARALLEL=$(FUZZ_PARALLEL) FUZZ_JOBS=$(FUZZ_JOBS) bash scripts/fuzz.sh $(FUZZ_BUILD) $(BUILD)

# DESTDIR stages the files for a package; without it, refresh the desktop's MIME, menu and icon
# caches under PREFIX, as a package's triggers would.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"
	@if [ -z "$(DESTDIR)" ]; then \
	  ! command -v update-mime-database >/dev/null || update-mime-database "$(PREFIX)/share/mime"; \
	  ! command -v update-desktop-database >/dev/null || update-desktop-database -q "$(PREFIX)/share/applications"; \
	  ! command -v gtk-update-icon-cache >/dev/null || gtk-update-icon-cache -q -t -f "$(PREFIX)/share/icons/hicolor"; \
	fi

# The Debian package, written into $(BUILD).
deb: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
