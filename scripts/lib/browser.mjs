// The browser benchmarks' Chromium: Debian's build (or CHROMIUM_PATH), drawing without a GPU.
// Playwright is the caller's: the measuring scripts sit beside the site's packages, this file does not.
export function launchChromium(chromium) {
  return chromium.launch({
    executablePath: process.env.CHROMIUM_PATH ?? "/usr/bin/chromium",
    args: [...(process.getuid?.() === 0 ? ["--no-sandbox"] : []), "--disable-gpu"],
  });
}

// A learner who has met the welcome dialog before: it would stand over the page.
export function asOnboarded(pageOrContext) {
  return pageOrContext.addInitScript(() => localStorage.setItem("zv:onboarded", "1"));
}
