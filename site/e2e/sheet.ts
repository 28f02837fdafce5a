// The typing sheet of a test as a learner meets it: its words once they have arrived.
import type { Page } from "@playwright/test";

export const sheet = (page: Page) => page.getByRole("textbox").first();

/**
 * The words on the sheet once a restart has brought them (two reads a moment apart agree),
 * with the sheet focused: a first key pressed elsewhere on the page only moves the focus.
 */
export async function sheetWords(page: Page): Promise<string[]> {
  const read = () => page.locator(".words .w, .exam-passage .exam-word").allTextContents();
  let last = await read();
  for (;;) {
    await page.waitForTimeout(150);
    const now = await read();
    if (now.length > 0 && now.join(" ") === last.join(" ")) {
      await sheet(page).focus();
      return now;
    }
    last = now;
  }
}
