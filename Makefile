# The two everyday commands: `make run` plays the game, `make test` runs every test.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
ARGS ?=
SANITIZE ?=
TEST_ARGS ?=
# The levels report: seeds per level, and runs at a time (default: every core).
SEEDS ?= 20
REPORT_JOBS ?= $(shell nproc)
REPORT_DIR := $(BUILD_DIR)/levels-report

# The level soak (every level played to its end) takes seconds in Release and is part of the
# normal run; under the sanitizers it is slow and runs with `make soak SANITIZE=1` alone (so is
# the levels check, which replays levels with the level bot). The JVM
# tests are left out there: a Java machine cannot load a library built with the address sanitizer
# (its runtime must come first); the bridge's C++ tests do run under the sanitizers.
ifeq ($(SANITIZE),1)
  TEST_DIR := $(BUILD_DIR)-sanitize
  TEST_CMAKE := -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON -DLOOM_BUILD_BENCH=OFF
  TEST_LABELS := -LE "soak|jvm|levels"
else
  TEST_DIR := $(BUILD_DIR)
  TEST_CMAKE := -DCMAKE_BUILD_TYPE=Release
  TEST_LABELS :=
endif

.PHONY: run test bench soak bootstrap build clean tsan levels-report levels-report-docs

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

# Every level played by the level bot with SEEDS seeds: build/levels-report/levels-report.csv,
# .png and .md. levels-report-docs also copies the three into docs/, where the levels check of
# `make test` reads the winning seeds from the CSV.
levels-report: build
	@scripts/levels-report $(BUILD_DIR)/app/desktop/sugarloom $(BUILD_DIR)/app/levels-report/sugarloom-levels-report \
		$(REPORT_DIR) $(SEEDS) $(REPORT_JOBS)

levels-report-docs: levels-report
	cp $(REPORT_DIR)/levels-report.csv $(REPORT_DIR)/levels-report.png $(REPORT_DIR)/levels-report.md docs/

soak: bootstrap
	@cmake -S . -B $(TEST_DIR) -G Ninja $(TEST_CMAKE) >/dev/null
	@cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && ctest -V -j $(JOBS) -L soak

clean:
	rm -rf $(BUILD_DIR) $(BUILD_DIR)-sanitize $(BUILD_DIR)-tsan
