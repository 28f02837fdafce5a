// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { StrictMode } from "react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { ONBOARDED } from "@/settings";
import { ProfileContext, type ProfilePatch, type ProfileRecord } from "@/store";
import { layoutForExam, nameToStore, Onboarding } from "./Onboarding";

// The modal-dialog facility as the web view has it: showModal on an open dialog is an error.
let opened = 0;
beforeAll(() => {
  const proto = HTMLDialogElement.prototype;
  proto.showModal = function (this: HTMLDialogElement) {
    if (this.open) throw new DOMException("already open", "InvalidStateError");
    opened++;
    this.setAttribute("open", "");
  };
  proto.close = function (this: HTMLDialogElement) {
    if (!this.open) return;
    this.removeAttribute("open");
    this.dispatchEvent(new Event("close"));
  };
});

const guest: ProfileRecord = { id: 1, name: "Guest", exam: "general", layout: "remington", createdAt: 1 };

function mount(profile: ProfileRecord | null, update = vi.fn(async (_: ProfilePatch) => {})) {
  const view = (p: ProfileRecord | null) => (
    <StrictMode>
      <ProfileContext.Provider value={{ profile: p, update, altLabel: "AltGr" }}>
        <Onboarding />
      </ProfileContext.Provider>
    </StrictMode>
  );
  const r = render(view(profile));
  return { update, rerender: (p: ProfileRecord | null) => r.rerender(view(p)) };
}

const box = () => document.querySelector("dialog.onboard") as HTMLDialogElement;
let setItem: ReturnType<typeof vi.spyOn<Storage, "setItem">>;

beforeEach(() => {
  localStorage.clear();
  opened = 0;
  setItem = vi.spyOn(Storage.prototype, "setItem");
});
afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

describe("opening", () => {
  it("waits for a profile, then opens once as a modal, also under StrictMode's double effects", () => {
    const { rerender } = mount(null);
    expect(box().open).toBe(false);
    rerender(guest);
    expect(box().open).toBe(true);
    rerender({ ...guest, name: "Asha" }); // a profile change while open does nothing
    expect(opened).toBe(1);
    expect(screen.getByRole("button", { name: "Let’s set you up" })).toBe(document.activeElement);
  });

  it.each([
    ["done", false, () => localStorage.setItem("zv:onboarded", "1")],
    ["of another value", true, () => localStorage.setItem("zv:onboarded", "yes")],
    [
      "that cannot be read",
      false,
      () =>
        vi.spyOn(Storage.prototype, "getItem").mockImplementation(() => {
          throw new DOMException("denied", "SecurityError");
        }),
    ],
  ])("a flag %s: opens %s", (_, opens, arrange) => {
    arrange();
    mount(guest);
    expect(box().open).toBe(opens);
  });
});

describe("finishing", () => {
  it("is idempotent: Skip, the close event and a later Escape write the flag once", () => {
    mount(guest);
    fireEvent.click(screen.getByRole("button", { name: "Skip for now" }));
    expect(box().open).toBe(false);
    fireEvent(box(), new Event("cancel"));
    fireEvent(box(), new Event("close"));
    expect(setItem.mock.calls.filter(([k]) => k === ONBOARDED.key)).toEqual([["zv:onboarded", "1"]]);
  });

  it("a close from outside counts as finishing", () => {
    mount(guest);
    act(() => box().close());
    expect(localStorage.getItem("zv:onboarded")).toBe("1");
  });

  it("submits once, waits for the update, then closes; Escape meanwhile neither throws nor writes twice", async () => {
    let release!: () => void;
    const update = vi.fn((_: ProfilePatch) => new Promise<void>((r) => (release = r)));
    mount(guest, update);
    fireEvent.click(screen.getByRole("button", { name: "Let’s set you up" }));
    expect(screen.getByLabelText("Your name")).toBe(document.activeElement);
    fireEvent.change(screen.getByLabelText("Your name"), { target: { value: "  Asha " } });
    const form = box().querySelector("form")!;
    fireEvent.submit(form);
    fireEvent.submit(form);
    expect(box().open).toBe(true); // stays open while the update is pending
    expect(update).toHaveBeenCalledTimes(1);
    expect(update).toHaveBeenCalledWith({ name: "Asha", exam: "rssb-ldc-typing-test", layout: "remington" });
    fireEvent(box(), new Event("cancel"));
    act(() => box().close());
    await act(async () => release());
    expect(box().open).toBe(false);
    expect(setItem.mock.calls.filter(([k]) => k === ONBOARDED.key)).toHaveLength(1);
  });

  it("an unwritable flag still closes the dialog, and the update's profile change does not reopen it", async () => {
    vi.spyOn(Storage.prototype, "setItem").mockImplementation(() => {
      throw new DOMException("full", "QuotaExceededError");
    });
    const { rerender, update } = mount(guest);
    fireEvent.click(screen.getByRole("button", { name: "Let’s set you up" }));
    await act(async () => fireEvent.submit(box().querySelector("form")!));
    expect(update).toHaveBeenCalledTimes(1);
    expect(box().open).toBe(false);
    rerender({ ...guest, exam: "rssb-ldc-typing-test" });
    expect(box().open).toBe(false);
    expect(opened).toBe(1);
  });
});

describe("with a flag that cannot be stored", () => {
  beforeEach(() => {
    vi.spyOn(Storage.prototype, "setItem").mockImplementation(() => {
      throw new DOMException("full", "QuotaExceededError");
    });
  });

  it("opens again at the next profile change, on the step it was left at and with what was entered", () => {
    const { rerender } = mount(guest);
    fireEvent.click(screen.getByRole("button", { name: "Let’s set you up" }));
    fireEvent.change(screen.getByLabelText("Your name"), { target: { value: "Asha" } });
    fireEvent(box(), new Event("cancel"));
    expect(box().open).toBe(false);
    rerender({ ...guest, layout: "inscript" });
    expect(box().open).toBe(true);
    expect(opened).toBe(2);
    expect(screen.getByLabelText<HTMLInputElement>("Your name").value).toBe("Asha");
    expect(screen.getByLabelText("Your name")).toBe(document.activeElement);
    // Finishing works again after the reopening.
    fireEvent.click(screen.getByRole("button", { name: "Back" }));
    fireEvent.click(screen.getByRole("button", { name: "Skip for now" }));
    expect(box().open).toBe(false);
  });

  it("after Start typing the update's own profile change keeps it closed, a later change opens it", async () => {
    const { rerender, update } = mount(guest);
    fireEvent.click(screen.getByRole("button", { name: "Let’s set you up" }));
    fireEvent.change(screen.getByLabelText("Your name"), { target: { value: "Asha" } });
    await act(async () => fireEvent.submit(box().querySelector("form")!));
    expect(update).toHaveBeenCalledWith({ name: "Asha", exam: "rssb-ldc-typing-test", layout: "remington" });
    expect(box().open).toBe(false);
    const saved = { ...guest, name: "Asha", exam: "rssb-ldc-typing-test" };
    rerender(saved);
    expect(box().open).toBe(false);
    rerender({ ...saved, layout: "english" });
    expect(box().open).toBe(true);
    expect(opened).toBe(2);
  });
});

describe("the form's rules", () => {
  it.each([
    ["rssb-ldc-typing-test", "remington"],
    ["rssb-ldc-english-typing-test", "english"],
    ["rajasthan-high-court-ldc-typing-test", "remington"],
    ["general", null],
    ["no-such-exam", null],
  ])("exam %s sets layout %s", (exam, layout) => {
    expect(layoutForExam(exam)).toBe(layout);
  });

  it.each([
    ["  Asha ", "Guest", "Asha"],
    ["   ", "Ravi", "Ravi"],
    ["", "", "Guest"],
    ["", undefined, "Guest"],
  ])("name %j with profile name %j is stored as %j", (entered, current, stored) => {
    expect(nameToStore(entered, current)).toBe(stored);
  });
});
