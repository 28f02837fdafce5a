// A timeline of a page's start, for the real-window benchmark's start-up experiments
// (scripts/bench/tools/startup-probe.sh puts it first in a copy of an exported page). It leaves
// window.__startupTrace, which realwindow.measure.ts writes to ZENDRAVA_BENCH_TRACE:
//   t:       [what, file, ms] for each script that has run ("run"), each preload or stylesheet
//            loaded ("link"), DOMContentLoaded ("dcl") and the load event ("load");
//   busy:    the stretches (over 4 ms) in which the main thread answered no posted message;
//   flight:  when each inline payload script of the page ran (the parser's progress);
//   raf:     the first animation frames;
//   then, once "zendrava:ready" is marked and the page has been left alone for 300 ms:
//   fetchAll (ms to fetch the page's scripts again, all at once, through the same scheme),
//   compileAll (ms to compile their text), bytes, fetchPreloads (ms to fetch the preloads again).
(() => {
  const t = [];
  const trace = { t, done: false, flight: [] };
  window.__startupTrace = trace;
  const now = () => Math.round(performance.now() * 10) / 10;
  const file = (url) => String(url).replace(/^.*\//, "").replace(/\?.*/, "");
  document.addEventListener(
    "load",
    (e) => {
      const el = e.target;
      if (el && el.tagName === "SCRIPT") t.push(["run", file(el.src), now()]);
      else if (el && el.tagName === "LINK") t.push(["link", file(el.href), now()]);
    },
    true,
  );
  document.addEventListener("DOMContentLoaded", () => t.push(["dcl", "", now()]));
  window.addEventListener("load", () => t.push(["load", "", now()]));
  const raf = [];
  trace.raf = raf;
  const frame = () => {
    raf.push(Math.round(performance.now()));
    if (raf.length < 80) requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);

  const busy = [];
  let last = performance.now();
  const channel = new MessageChannel();
  channel.port1.onmessage = () => {
    const n = performance.now();
    if (n - last > 4) busy.push([Math.round(last), Math.round(n)]);
    last = n;
    if (performance.getEntriesByName("zendrava:ready").length) {
      trace.busy = busy;
      void afterReady();
      return;
    }
    channel.port2.postMessage(0);
  };
  channel.port2.postMessage(0);

  async function afterReady() {
    await new Promise((r) => setTimeout(r, 300));
    const scripts = [...document.querySelectorAll("script[src]")].filter((s) => !s.noModule).map((s) => s.src);
    let t0 = performance.now();
    const texts = await Promise.all(scripts.map(async (u) => (await fetch(u)).text()));
    trace.fetchAll = Math.round(performance.now() - t0);
    t0 = performance.now();
    for (const text of texts) new Function(text);
    trace.compileAll = Math.round(performance.now() - t0);
    trace.bytes = texts.reduce((n, x) => n + x.length, 0);
    const preloads = [...document.querySelectorAll("link[rel=preload]")].map((l) => l.href);
    t0 = performance.now();
    await Promise.all(preloads.map((u) => fetch(u).then((r) => r.arrayBuffer())));
    trace.fetchPreloads = Math.round(performance.now() - t0);
    trace.done = true;
  }
})();
