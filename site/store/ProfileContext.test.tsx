// @vitest-environment jsdom
import "fake-indexeddb/auto";
import { act, cleanup, render, screen, waitFor } from "@testing-library/react";
import { StrictMode, useEffect } from "react";
import { renderToString } from "react-dom/server";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { PROFILE_EVENT, setActiveProfileId } from "./activeProfile";
import * as profiles from "./profiles";
import { ProfileProvider, altLabelFor, useLayoutChoice, useProfile } from "./ProfileContext";
import { db, resetStore } from "./testing";
import type { LayoutId, ProfileRecord } from "./types";

vi.mock("./profiles", async (original) => {
  const real = await original<typeof import("./profiles")>();
  return { ...real, ensureProfile: vi.fn(real.ensureProfile) };
});
const ensureProfile = vi.mocked(profiles.ensureProfile);

// What the probe last rendered with, for the test to call.
const probe: { seen?: ReturnType<typeof useProfile>; choose?: (layout: LayoutId) => void } = {};

function Probe() {
  const seen = useProfile();
  const [layout, setLayout] = useLayoutChoice();
  useEffect(() => {
    probe.seen = seen;
    probe.choose = setLayout;
  });
  const { profile } = seen;
  return <p data-testid="probe">{profile ? `${profile.id ?? "unsaved"}:${profile.name}:${layout}` : "none"}</p>;
}

const shown = () => screen.getByTestId("probe").textContent;
const showsSoon = (text: string) => waitFor(() => expect(shown()).toBe(text));

function deferred<T>() {
  let resolve!: (v: T) => void;
  let reject!: (e: unknown) => void;
  const promise = new Promise<T>((res, rej) => ((resolve = res), (reject = rej)));
  return { promise, resolve, reject };
}

const asha: ProfileRecord = { name: "Asha", exam: "general", layout: "inscript", createdAt: 1 };

describe("ProfileProvider", () => {
  beforeEach(resetStore);
  afterEach(() => {
    cleanup();
    ensureProfile.mockClear();
  });

  it("shows its views while loading, then the new Guest of a first start", async () => {
    render(<ProfileProvider><Probe /></ProfileProvider>);
    expect(shown()).toBe("none");
    await showsSoon("1:Guest:remington");
    expect(window.localStorage.getItem("zv:activeProfile")).toBe("1");
    expect(await db.profiles.count()).toBe(1);
  });

  it("makes one Guest under React's doubled development effects", async () => {
    render(<StrictMode><ProfileProvider><Probe /></ProfileProvider></StrictMode>);
    await showsSoon("1:Guest:remington");
    expect(await db.profiles.count()).toBe(1);
  });

  it("offers Remington for a profile without a layout", async () => {
    const { layout: _none, ...noLayout } = asha;
    await db.profiles.add(noLayout as ProfileRecord);
    setActiveProfileId(1);
    render(<ProfileProvider><Probe /></ProfileProvider>);
    await showsSoon("1:Asha:remington");
  });

  it("reloads on the profile announcement", async () => {
    await db.profiles.bulkAdd([asha, { ...asha, name: "Ravi", layout: "english" }]);
    setActiveProfileId(1);
    render(<ProfileProvider><Probe /></ProfileProvider>);
    await showsSoon("1:Asha:inscript");
    await act(async () => setActiveProfileId(2));
    await showsSoon("2:Ravi:english");
  });

  it("applies only the newest load when an older one finishes last", async () => {
    const older = deferred<ProfileRecord>();
    const newer = deferred<ProfileRecord>();
    ensureProfile.mockImplementationOnce(() => older.promise).mockImplementationOnce(() => newer.promise);
    render(<ProfileProvider><Probe /></ProfileProvider>);
    act(() => void window.dispatchEvent(new Event(PROFILE_EVENT)));
    await act(async () => newer.resolve({ ...asha, id: 2, name: "Ravi" }));
    await act(async () => older.resolve({ ...asha, id: 1 }));
    expect(shown()).toBe("2:Ravi:inscript");

    const failing = deferred<ProfileRecord>();
    ensureProfile.mockImplementationOnce(() => failing.promise);
    act(() => void window.dispatchEvent(new Event(PROFILE_EVENT)));
    await act(async () => failing.reject(new Error("older and failing")));
    expect(shown()).toBe("unsaved:Guest:remington");
  });

  it("falls back to an unsaved Guest whose changes stay in memory only", async () => {
    ensureProfile.mockRejectedValueOnce(new Error("database closed"));
    render(<ProfileProvider><Probe /></ProfileProvider>);
    await showsSoon("unsaved:Guest:remington");
    await act(async () => probe.choose!("english"));
    expect(shown()).toBe("unsaved:Guest:english");
    expect(await db.profiles.count()).toBe(0);
  });

  it("patches the held profile at once and the stored active row, without announcing", async () => {
    await db.profiles.add(asha);
    setActiveProfileId(1);
    render(<ProfileProvider><Probe /></ProfileProvider>);
    await showsSoon("1:Asha:inscript");
    const announced = vi.fn();
    window.addEventListener(PROFILE_EVENT, announced);
    let done: Promise<void> | undefined;
    act(() => void (done = probe.seen!.update({ layout: "english", keysOpen: { english: 9 } })));
    expect(shown()).toBe("1:Asha:english");
    await act(async () => done);
    window.removeEventListener(PROFILE_EVENT, announced);
    expect(announced).not.toHaveBeenCalled();
    expect(await db.profiles.get(1)).toMatchObject({ layout: "english", keysOpen: { english: 9 } });
  });

  it("writes an update to the row whose id is stored as active, and to none when no id is stored", async () => {
    // Copies: adding a record gives it its id.
    await db.profiles.bulkAdd([{ ...asha, id: undefined }, { ...asha, id: undefined, name: "Ravi" }]);
    setActiveProfileId(1);
    render(<ProfileProvider><Probe /></ProfileProvider>);
    await showsSoon("1:Asha:inscript");

    // The key changed without an announcement: memory keeps Asha, the store writes Ravi's row.
    window.localStorage.setItem("zv:activeProfile", "2");
    await act(async () => probe.seen!.update({ layout: "english" }));
    expect(shown()).toBe("1:Asha:english");
    expect((await db.profiles.toArray()).map((p) => p.layout)).toEqual(["inscript", "english"]);

    window.localStorage.removeItem("zv:activeProfile");
    await act(async () => probe.seen!.update({ layout: "macqwerty", exam: "hc-ldc" }));
    expect(shown()).toBe("1:Asha:macqwerty");
    expect((await db.profiles.toArray()).map((p) => [p.layout, p.exam])).toEqual([["inscript", "general"], ["english", "general"]]);
  });

  it("writes an update made before the first load to the stored active row", async () => {
    await db.profiles.add(asha);
    setActiveProfileId(1);
    const first = deferred<ProfileRecord>();
    ensureProfile.mockImplementationOnce(() => first.promise);
    render(<ProfileProvider><Probe /></ProfileProvider>);
    await act(async () => probe.seen!.update({ lesson: 4 }));
    expect(shown()).toBe("none");
    expect((await db.profiles.get(1))?.lesson).toBe(4);
  });
});

describe("the static prerender", () => {
  afterEach(() => vi.restoreAllMocks());

  it("draws no profile and AltGr, even on a Mac, and touches no storage", () => {
    vi.spyOn(navigator, "platform", "get").mockReturnValue("MacIntel");
    const read = vi.spyOn(Storage.prototype, "getItem");
    const open = vi.spyOn(indexedDB, "open");
    function Label() {
      return <i>{useProfile().altLabel}</i>;
    }
    const html = renderToString(<ProfileProvider><Probe /><Label /></ProfileProvider>);
    expect(html).toContain("none");
    expect(html).toContain("<i>AltGr</i>");
    expect(read).not.toHaveBeenCalled();
    expect(open).not.toHaveBeenCalled();
  });
});

describe("outside a provider", () => {
  afterEach(cleanup);
  it("sees no profile, an update that does nothing and AltGr", async () => {
    render(<Probe />);
    expect(shown()).toBe("none");
    expect(probe.seen!.altLabel).toBe("AltGr");
    await expect(probe.seen!.update({ name: "x" })).resolves.toBeUndefined();
  });
});

describe("altLabelFor", () => {
  it.each([
    [{ platform: "MacIntel", userAgent: "" }, "⌥"],
    [{ platform: "iPhone", userAgent: "" }, "⌥"],
    [{ platform: "iPad", userAgent: "" }, "⌥"],
    [{ platform: "Win32", userAgent: "Mozilla/5.0 (Windows NT 10.0)" }, "AltGr"],
    [{ platform: "Linux x86_64", userAgent: "Mozilla/5.0 (X11; Linux x86_64)" }, "AltGr"],
    [{ platform: "Linux", userAgent: "", userAgentData: { platform: "macOS" } }, "⌥"],
    [{ platform: "", userAgent: "Mozilla/5.0 (Macintosh; Intel Mac OS X 14_0)" }, "⌥"],
  ])("%j gives %s", (nav, label) => {
    expect(altLabelFor(nav)).toBe(label);
  });
});
