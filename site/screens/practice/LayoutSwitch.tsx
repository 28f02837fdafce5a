"use client";

import { ALL_LAYOUTS, LAYOUTS } from "@/layouts";
import { useLayoutChoice } from "@/store";

/** The layout buttons of the practice page; the choice is the profile's layout. */
export function LayoutSwitch() {
  const [current, setLayout] = useLayoutChoice();
  return (
    <div className="seg" role="group" aria-label="Keyboard layout">
      {ALL_LAYOUTS.map((id) => (
        <button
          key={id}
          type="button"
          aria-pressed={id === current}
          title={LAYOUTS[id].name}
          onClick={() => setLayout(id)}
        >
          {id === "macqwerty" ? "Mac" : LAYOUTS[id].short}
        </button>
      ))}
    </div>
  );
}
