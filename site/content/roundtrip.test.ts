import { describe, expect, it } from "vitest";
import { ALL_LAYOUTS, LAYOUTS, run } from "@/layouts";
import { bank } from "./bank";

// Every bank word that a layout can encode must come back exactly when its keys are typed.
describe.each(ALL_LAYOUTS)("round trip on %s", (id) => {
  it("types every encodable bank word back exactly", () => {
    const layout = LAYOUTS[id];
    const failures: string[] = [];
    let encodable = 0;
    for (const word of bank(layout).words) {
      const keys = layout.encode(word);
      if (keys.includes(null)) continue;
      encodable++;
      const state = run(layout, keys);
      if (state.out !== word || state.pendingI) failures.push(`${word}: ${keys.join(" ")} → ${state.out}`);
    }
    expect(failures).toEqual([]);
    // The built-in content is written to be typeable on every layout of its language.
    expect(encodable).toBe(bank(layout).words.length);
  });
});
