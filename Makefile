# The two everyday commands: `make run` plays the game, `make test` runs every test.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
ARGS ?=
SANITIZE ?=
TEST_ARGS ?=

# The level soak (every level played to its end) takes seconds in Release and is part of the
# normal run; under the sanitizers it is slow and runs with `make soak SANITIZE=1` alone. The JVM
# tests are left out there: a Java machine cannot load a library built with the address sanitizer
# (its runtime must come first); the bridge's C++ tests do run under the sanitizers.
ifeq ($(SANITIZE),1)
  TEST_DIR := $(BUILD_DIR)-sanitize
  TEST_CMAKE := -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON -DLOOM_BUILD_BENCH=OFF
  TEST_LABELS := -LE "soak|jvm"
else
  TEST_DIR := $(BUILD_DIR)
  TEST_CMAKE := -DCMAKE_BUILD_TYPE=Release
  TEST_LABELS :=
endif

.PHONY: run test bench soak soak-deep bootstrap build clean tsan

bootstrap:
	@scripts/bootstrap

build: bootstrap
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/app/desktop/sugarloom $(ARGS)

test: bootstrap
	@cmake -S . -B $(TEST_DIR) -G Ninja $(TEST_CMAKE) >/dev/null
	@cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS) $(TEST_LABELS) $(TEST_ARGS)

# The main-thread queue, and the host's callbacks fired from several threads while frames run,
# under the thread sanitizer.
tsan: bootstrap
	@cmake -S . -B $(BUILD_DIR)-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTSAN=ON -DLOOM_BUILD_BENCH=OFF >/dev/null
	@cmake --build $(BUILD_DIR)-tsan -j $(JOBS) --target test_core test_bridge
	$(BUILD_DIR)-tsan/tests/test_core --gtest_filter='MainThreadQueue*'
	$(BUILD_DIR)-tsan/tests/test_bridge --gtest_filter='HostCallbacksTest.*'

bench: build
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target benchmarks
	@for b in $(BUILD_DIR)/bench/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2 || exit 1; done

soak: bootstrap
	@cmake -S . -B $(TEST_DIR) -G Ninja $(TEST_CMAKE) >/dev/null
	@cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && ctest -V -j $(JOBS) -L soak

# The long soak, for a night: every level with SOAK_SEEDS board seeds under the address and
# undefined-behaviour sanitizers, with the board check; one line per run that went wrong, then a
# one-line summary. SOAK_JOBS runs at a time (default: JOBS).
SOAK_SEEDS ?= 5
SOAK_FRAMES ?= 100000
soak-deep: bootstrap
	@cmake -S . -B $(BUILD_DIR)-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON -DLOOM_BUILD_BENCH=OFF >/dev/null
	@cmake --build $(BUILD_DIR)-sanitize -j $(JOBS) --target sugarloom
	@SOAK_JOBS=$${SOAK_JOBS:-$(JOBS)} tests/soak/soak-deep.sh $(BUILD_DIR)-sanitize/app/desktop/sugarloom 185 \
		$(SOAK_SEEDS) $(SOAK_FRAMES) $(BUILD_DIR)-sanitize/soak-deep

clean:
	rm -rf $(BUILD_DIR) $(BUILD_DIR)-sanitize $(BUILD_DIR)-tsan
