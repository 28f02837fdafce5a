# Zendrava: `make run` builds everything and opens the window; `make test` runs every suite.
SHELL := /bin/bash
BUILD := build
# What the site's build reads: everything under site/ but its packages, what builds and test
# runs write, and the tests themselves (unit, browser and window tests, their fixtures, helpers,
# benchmarks and runner configurations), so that editing a test never rebuilds the site.
SITE_SOURCES := $(shell find site \( -path site/node_modules -o -path site/out -o -path site/.next -o -path site/cache \
  -o -path site/test-results -o -path site/playwright-report -o -path site/e2e -o -path site/window-tests -o -name fixtures \) -prune \
  -o -type f ! -name '*.test.ts' ! -name '*.test.tsx' ! -name '*.bench.ts' ! -name testing.ts ! -name '*.tsbuildinfo' \
  ! -name next-env.d.ts ! -name 'vitest*.config.ts' ! -name playwright.config.ts -print 2>/dev/null)
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: all setup site shell run test bench dev clean install package

all: shell

setup: $(BUILD)/.setup

$(BUILD)/.setup: scripts/setup.sh scripts/lib/debian-packages.sh site/package-lock.json
	@mkdir -p $(BUILD)
	bash scripts/setup.sh
	@touch $@

site: $(BUILD)/.site

$(BUILD)/.site: $(BUILD)/.setup $(SITE_SOURCES)
	cd site && npm run --silent build
	@touch $@

shell: $(BUILD)/.site
	cmake -S shell -B $(BUILD)/shell -DCMAKE_BUILD_TYPE=Release -DSITE_OUT=$(CURDIR)/site/out >/dev/null
	cmake --build $(BUILD)/shell -j $(JOBS)

run: shell
	$(BUILD)/shell/zendrava

test: shell
	bash scripts/test.sh

bench: shell
	bash scripts/bench.sh

# The desktop program, its desktop entry, icons and AppStream metadata under $(DESTDIR)$(PREFIX).
install: shell
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD)/shell --prefix "$(PREFIX)"

# A Debian package in $(BUILD)/ (zendrava_VERSION_ARCH.deb).
package: shell
	bash scripts/package.sh

clean:
	rm -rf $(BUILD) site/out site/.next
