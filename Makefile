# Set-up commands for a Debian 12 machine. `make run` and `make test` install what is missing.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
BENCH_BUILD ?= build-bench
PACKAGE_BUILD ?= build-package
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps bench-deps package-deps build run test test-sanitize fuzz bench bench-quick format format-check install package clean

all: build

deps:
	@./scripts/install-deps build gui

bench-deps:
	@./scripts/install-deps build gui bench

package-deps:
	@./scripts/install-deps build gui package

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -x $(BUILD)/editor/qx7-profile-creator ]; then \
		exec $(BUILD)/editor/qx7-profile-creator; \
	else \
		echo "The editor is not built yet; the core and its tests are."; \
	fi

# The test tree also builds the benchmarks, so that they keep compiling.
test: format-check bench-deps build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	$(MAKE) test-sanitize

# Everything once more under AddressSanitizer and UBSan, the editor's offscreen tests included,
# so that a memory fault in the widgets cannot hide. From scratch on 2 cores without ccache the
# tree takes about 23 minutes to build and under a minute to test. (EDITOR=ON: a tree made
# before the editor joined keeps it off in its cache otherwise.)
test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DQX7_BUILD_EDITOR=ON \
		-DQX7_SANITIZE=address,undefined $(CMAKE_FLAGS)
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
		QT_QPA_PLATFORM=offscreen ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

# The libFuzzer targets, built with clang in $(FUZZ_BUILD), each run for FUZZ_SECONDS.
fuzz:
	FUZZ_BUILD=$(FUZZ_BUILD) FUZZ_SECONDS=$(FUZZ_SECONDS) JOBS=$(JOBS) ./scripts/fuzz

# Benchmarks in Release: start-up and memory of whole programs under Xvfb (an empty Qt window,
# the editor, the QLC+ fixture editor where installed), the editor's open and page switches, and
# the core on the largest fixture; closes with one table of every figure against its target.
bench:
	@BENCH_BUILD=$(BENCH_BUILD) JOBS=$(JOBS) ./scripts/bench

# Every benchmark once or with few repetitions: a developer's loop, not the judgement.
bench-quick:
	@BENCH_BUILD=$(BENCH_BUILD) JOBS=$(JOBS) ./scripts/bench --quick

# Every C++ source formatted by .clang-format, and the check that nothing differs from it, which
# `test` runs first so that a change in another layout fails before anything is built.
format:
	@./scripts/install-deps format
	./scripts/format

format-check:
	@./scripts/install-deps format
	./scripts/format --check

install: build
	cmake --install $(BUILD)

# A Debian package of the editor and ldf, in $(PACKAGE_BUILD)/: a Release tree of its own, built
# with Debian's hardening flags, stripped by CPack; then checked by lintian and appstreamcli.
package: package-deps
	export DEB_BUILD_MAINT_OPTIONS=hardening=+all; \
	CXXFLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
	LDFLAGS="$$(dpkg-buildflags --get LDFLAGS)" \
		cmake -S . -B $(PACKAGE_BUILD) -DCMAKE_BUILD_TYPE=Release -DQX7_BUILD_TESTS=OFF \
		-DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON $(CMAKE_FLAGS)
	cmake --build $(PACKAGE_BUILD) -j $(JOBS)
	rm -f $(PACKAGE_BUILD)/*.deb
	cd $(PACKAGE_BUILD) && cpack
	appstreamcli validate --no-net packaging/*.metainfo.xml
	lintian --fail-on error $(PACKAGE_BUILD)/*.deb

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD) $(BENCH_BUILD) $(PACKAGE_BUILD)
