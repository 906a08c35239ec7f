# The two everyday commands: `make run` plays the game, `make test` runs every test.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
ARGS ?=
SANITIZE ?=
TEST_ARGS ?=
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?=

# `make test CXX=clang++` builds and tests with clang in a build folder of its own
# (build-clang/, build-clang-sanitize/); the C compiler follows.
ifneq ($(findstring clang,$(CXX)),)
  COMPILER_SUFFIX := -clang
  COMPILER_CMAKE := -DCMAKE_CXX_COMPILER=$(CXX) -DCMAKE_C_COMPILER=$(subst clang++,clang,$(CXX))
else
  COMPILER_SUFFIX :=
  COMPILER_CMAKE :=
endif

# The level soak (every level played to its end) takes seconds in Release and is part of the
# normal run; under the sanitizers it is slow and runs with `make soak SANITIZE=1` alone. The JVM
# tests are left out there: a Java machine cannot load a library built with the address sanitizer
# (its runtime must come first); the bridge's C++ tests do run under the sanitizers.
ifeq ($(SANITIZE),1)
  TEST_DIR := $(BUILD_DIR)$(COMPILER_SUFFIX)-sanitize
  TEST_CMAKE := -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON -DLOOM_BUILD_BENCH=OFF $(COMPILER_CMAKE)
  TEST_LABELS := -LE "soak|jvm"
else
  TEST_DIR := $(BUILD_DIR)$(COMPILER_SUFFIX)
  TEST_CMAKE := -DCMAKE_BUILD_TYPE=Release $(COMPILER_CMAKE)
  TEST_LABELS :=
endif

.PHONY: run test test-clang bench soak bootstrap build clean tsan fuzz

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

# The same with clang (build-clang/).
test-clang:
	@$(MAKE) --no-print-directory test CXX=clang++

# The fuzz targets (fuzz/) under libFuzzer, built with clang and the address and
# undefined-behaviour sanitizers in build-fuzz/, each run FUZZ_SECONDS (three at a time) from its
# seeds and regressions; FUZZ_TARGETS="plist layout" runs only those. What a run finds is kept in
# build-fuzz/findings/<target>/; copy it into fuzz/regressions/<target>/ with the fix.
fuzz: bootstrap
	@cmake -S . -B $(BUILD_DIR)-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLOOM_FUZZ=ON \
		-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
	@cmake --build $(BUILD_DIR)-fuzz -j $(JOBS) --target fuzz_targets
	@scripts/fuzz-run $(BUILD_DIR)-fuzz $(FUZZ_SECONDS) $(FUZZ_TARGETS)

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

clean:
	rm -rf $(BUILD_DIR) $(BUILD_DIR)-sanitize $(BUILD_DIR)-tsan $(BUILD_DIR)-clang $(BUILD_DIR)-clang-sanitize \
		$(BUILD_DIR)-fuzz
