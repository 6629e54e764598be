# Set-up commands for a Debian 12 machine. `make run` and `make test` install what is missing.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps build run test install package clean

all: build

deps:
	@./scripts/install-deps build gui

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

test: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

install: build
	cmake --install $(BUILD)

clean:
	rm -rf $(BUILD)
