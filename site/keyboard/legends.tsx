// Legends drawn under the on-screen keyboard.
import { memo } from "react";

const SHIFT = "⇧";

/** What the keyboard's colours (or, for the chart, its corners) mean. */
export const KeyboardLegend = memo(function KeyboardLegend({ altLabel, big = false }: { altLabel: string; big?: boolean }) {
  if (big) {
    return (
      <div className="kb-legend">
        <span className="kb-legend__item">Big letter: key alone</span>
        <span className="kb-legend__item kb-legend__item--l1">Top-left: {SHIFT} shift</span>
        <span className="kb-legend__item kb-legend__item--l2">Bottom-left: {altLabel}</span>
        <span className="kb-legend__item kb-legend__item--l3">
          Bottom-right: {altLabel} + {SHIFT}
        </span>
      </div>
    );
  }
  return (
    <div className="kb-legend">
      <span className="kb-legend__item">
        <span className="kb-legend__sw kb-legend__sw--next" aria-hidden="true" />
        press this
      </span>
      <span className="kb-legend__item">
        <span className="kb-legend__sw kb-legend__sw--hold" aria-hidden="true" />
        hold this
      </span>
      <span className="kb-legend__item">
        hold <kbd className="cap">{SHIFT}</kbd> or <kbd className="cap">{altLabel}</kbd> to peek at the other layers
      </span>
    </div>
  );
});

const FINGER_GROUPS = ["little", "ring", "middle", "index", "thumbs"] as const;

/** Which colour belongs to which finger, and where the fingers rest. */
export const FingerLegend = memo(function FingerLegend() {
  return (
    <div className="kb-legend kb-legend--fingers">
      {FINGER_GROUPS.map((name, i) => (
        <span className="kb-legend__item" key={name}>
          <span className={`kb-legend__sw fl-${i + 1}`} aria-hidden="true" />
          {name}
        </span>
      ))}
      <span className="kb-legend__item">
        Rest on <kbd className="cap">A S D F</kbd> and <kbd className="cap">J K L ;</kbd>. F and J have bumps you can
        feel.
      </span>
    </div>
  );
});
