"use client";

import { Fragment, useState } from "react";
import { Keyboard, KeyboardLegend } from "@/keyboard";
import { LAYOUTS, type Layout } from "@/layouts";
import { useProfile } from "@/store";
import { FINDER_ROWS, keepCapsWithPunctuation, keyCaps, letterGlyph, ruleCards, typeable, type ChartId, type RulePiece } from "./guide";

/** The key caps that type a text, one per key press. */
function KeyCaps({ layout, text, altLabel }: { layout: Layout; text: string; altLabel: string }) {
  return (
    <>
      {keyCaps(layout, text, altLabel).map((cap, i) => (
        <Fragment key={i}>
          {i > 0 && " "}
          <kbd className="cap">{cap}</kbd>
        </Fragment>
      ))}
    </>
  );
}

function Piece({ piece, layout, altLabel }: { piece: RulePiece; layout: Layout; altLabel: string }) {
  if (typeof piece === "string") return <>{piece}</>;
  if ("hi" in piece) return <span className="hi" lang="hi">{piece.hi}</span>;
  if ("keys" in piece) return <KeyCaps layout={layout} text={piece.keys} altLabel={altLabel} />;
  if ("cap" in piece) return <kbd className="cap">{piece.cap}</kbd>;
  if ("b" in piece) return <b>{piece.b}</b>;
  return <br />;
}

/** A layout's chart: the four-layer keyboard, the letter finder and the rules of typing on it. */
export function LayoutGuide({ id }: { id: ChartId }) {
  const { altLabel } = useProfile();
  const layout = LAYOUTS[id];
  const [picked, setPicked] = useState<string | null>(null);

  return (
    <div style={{ display: "grid", gap: "var(--space-2xl)" }}>
      <section>
        <div className="kb-scroll">
          <Keyboard layout={layout} altLabel={altLabel} big />
        </div>
        <KeyboardLegend altLabel={altLabel} big />
      </section>

      <section>
        <h2 style={{ fontSize: "var(--text-xl)" }}>Find any letter</h2>
        <p className="muted">Tap a letter to see the keys that type it on {layout.short}.</p>
        {FINDER_ROWS.map((row, r) => (
          <div className="finder" key={r}>
            {row.map((letter) => (
              <button
                type="button"
                className="btn btn--sm"
                lang="hi"
                key={letter}
                aria-pressed={picked === letter}
                onClick={() => setPicked(letter)}
              >
                {letterGlyph(letter)}
              </button>
            ))}
          </div>
        ))}
        <p className="finder-out" aria-live="polite">
          {picked !== null && (
            <>
              <span className="hi" lang="hi">
                {letterGlyph(picked)}
              </span>{" "}
              {typeable(layout, picked) ? (
                <KeyCaps layout={layout} text={picked} altLabel={altLabel} />
              ) : (
                <span className="muted">not on this layout</span>
              )}
            </>
          )}
        </p>
      </section>

      <section>
        <h2 style={{ fontSize: "var(--text-xl)" }}>How typing works on {layout.short}</h2>
        <div className="rule-grid">
          {ruleCards(id).map((card) => (
            <section className="card rule-card" key={card.heading}>
              <h3>{card.heading}</h3>
              <p>
                {keepCapsWithPunctuation(card.body).map((piece, i) =>
                  typeof piece === "object" && "together" in piece ? (
                    <span key={i} style={{ whiteSpace: "nowrap" }}>
                      {piece.together.map((p, j) => (
                        <Piece key={j} piece={p} layout={layout} altLabel={altLabel} />
                      ))}
                    </span>
                  ) : (
                    <Piece key={i} piece={piece} layout={layout} altLabel={altLabel} />
                  ),
                )}
              </p>
            </section>
          ))}
        </div>
      </section>
    </div>
  );
}
