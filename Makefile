# Zendrava: `make run` builds everything and opens the window; `make test` runs every suite.
SHELL := /bin/bash
BUILD := build
SITE_SOURCES := $(shell find site -path site/node_modules -prune -o -path site/out -prune -o -path site/.next -prune -o -path site/test-results -prune -o -type f -print 2>/dev/null)
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: all setup site shell run test bench dev clean install package

all: shell

setup: $(BUILD)/.setup

$(BUILD)/.setup: scripts/setup.sh site/package-lock.json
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
