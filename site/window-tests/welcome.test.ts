// A new learner in the real window: the welcome dialog over the home page of a fresh data
// folder, a name typed with real key events, and no dialog after the app is started again.
import { expect, test } from "vitest";
import { setUpWindow } from "./driver";

const win = setUpWindow({ open: false });

const chipSays = (label: string) => document.querySelector("a.chip-profile")?.getAttribute("aria-label") === label;
const dialogOpen = () => !!document.querySelector<HTMLDialogElement>("dialog.onboard")?.open;

test("the welcome dialog greets a fresh data folder, saves the typed name, and stays away after a restart", async () => {
  const first = await win.driver.open({ welcome: true });
  await first.waitFor(dialogOpen, 15_000);
  const shown = await first.run(() => {
    const box = document.querySelector<HTMLDialogElement>("dialog.onboard")!;
    const picture = box.querySelector("img")!;
    return {
      modal: box.matches(":modal"),
      heading: box.querySelector("#onboard-title")?.textContent,
      focused: document.activeElement?.textContent,
      picture: picture.complete && picture.naturalWidth,
    };
  });
  expect(shown).toEqual({ modal: true, heading: "Namaste! I’m Yappu.", focused: "Let’s set you up", picture: 675 });

  // Enter on the focused button opens the form, whose name field takes the focus.
  await first.press("Enter");
  await first.waitFor(() => document.activeElement?.id === "ob-name");
  await first.press("Shift+a", "s", "h", "a", "Space", "Shift+m");
  await first.waitFor(() => (document.getElementById("ob-name") as HTMLInputElement).value === "Asha M");
  await first.press("Enter");
  await first.waitFor(() => !document.querySelector<HTMLDialogElement>("dialog.onboard")?.open);
  await first.waitFor(chipSays, 10_000, "Account: Asha M");
  const stored = await first.run(
    () =>
      new Promise<unknown>((resolve, reject) => {
        const open = indexedDB.open("zendrava");
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
          const get = open.result.transaction("profiles").objectStore("profiles").getAll();
          get.onsuccess = () => {
            open.result.close();
            const [p] = get.result as { name: string; exam: string; layout: string }[];
            resolve({ name: p.name, exam: p.exam, layout: p.layout, flag: localStorage.getItem("zv:onboarded") });
          };
          get.onerror = () => reject(get.error);
        };
      }),
  );
  expect(stored).toEqual({ name: "Asha M", exam: "rssb-ldc-typing-test", layout: "remington", flag: "1" });
  // The home page with its questions' structured data ran without a refusal of the policy.
  expect(win.driver.consoleSince(0).filter((l) => /Refused|Content Security Policy|CONSOLE ERROR/i.test(l))).toEqual([]);
  await first.close();

  const second = await win.driver.open({ welcome: true });
  await second.waitFor(chipSays, 15_000, "Account: Asha M");
  await new Promise((r) => setTimeout(r, 1000));
  expect(await second.run(dialogOpen)).toBe(false);
  await second.close();
});
