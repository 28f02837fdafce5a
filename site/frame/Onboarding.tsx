"use client";

import { useCallback, useEffect, useRef, useState, type FormEvent } from "react";
import { EXAMS } from "@/exams";
import { LAYOUTS, type LayoutId } from "@/layouts";
import { ONBOARDED } from "@/settings";
import { useLatest } from "@/typing";
import { useProfile, type ProfilePatch } from "@/store";
import { LayoutButtons } from "./LayoutButtons";

const NAME_MAX = 40;
const GENERAL = "general";

/** The layout a chosen exam is typed on; null for "Just learning to type" or an unknown value. */
export function layoutForExam(exam: string): LayoutId | null {
  return EXAMS.find((e) => e.slug === exam)?.layout ?? null;
}

/** The name to store: the entry trimmed, else the profile's own name, else "Guest". */
export function nameToStore(entered: string, current: string | undefined): string {
  return entered.trim() || current || "Guest";
}

/** The two-step welcome that a learner meets once on this computer. */
export function Onboarding() {
  const { profile, update } = useProfile();
  const dialog = useRef<HTMLDialogElement>(null);
  const start = useRef<HTMLButtonElement>(null);
  const nameInput = useRef<HTMLInputElement>(null);
  // Set by the first finish of an opening: a second close, cancel or submit is a no-op.
  const finished = useRef(false);
  const submitting = useRef(false);
  // The profile change that "Start typing" itself causes. When the flag could not be stored,
  // that change must not bring the dialog straight back; any later change may.
  const ownChange = useRef<{ id: number | undefined; patch: Required<Pick<ProfilePatch, "name" | "exam" | "layout">> } | null>(null);

  const [step, setStep] = useState<0 | 1>(0);
  const [name, setName] = useState("");
  const [exam, setExam] = useState(EXAMS[0].slug);
  const [layout, setLayout] = useState<LayoutId>("remington");

  const stepShown = useLatest(step);
  const focusStep = useCallback(() => {
    if (dialog.current?.open) (stepShown.current === 0 ? start.current : nameInput.current)?.focus();
  }, [stepShown]);

  // Runs when the view mounts and whenever the active profile changes.
  useEffect(() => {
    const box = dialog.current;
    if (!box || !profile) return;
    const own = ownChange.current;
    if (own) {
      ownChange.current = null;
      const { name, exam, layout } = own.patch;
      if (profile.id === own.id && profile.name === name && profile.exam === exam && profile.layout === layout) return;
    }
    if (box.open || ONBOARDED.read()) return;
    finished.current = false;
    submitting.current = false;
    box.showModal();
    focusStep();
  }, [profile, focusStep]);

  // The step's first control takes the focus each time the step is drawn.
  useEffect(focusStep, [step, focusStep]);

  const finish = useCallback(() => {
    if (finished.current) return;
    finished.current = true;
    ONBOARDED.write(true); // a storage failure is ignored: the dialog closes all the same
    const box = dialog.current;
    if (box?.open) box.close();
  }, []);

  const chooseExam = (value: string) => {
    setExam(value);
    const examLayout = layoutForExam(value);
    if (examLayout) setLayout(examLayout);
  };

  const submit = async (e: FormEvent<HTMLFormElement>) => {
    e.preventDefault();
    if (submitting.current || finished.current) return;
    submitting.current = true;
    const patch = { name: nameToStore(name, profile?.name), exam, layout };
    ownChange.current = { id: profile?.id, patch };
    try {
      await update(patch);
    } finally {
      finish();
    }
  };

  return (
    <dialog ref={dialog} className="onboard" aria-labelledby="onboard-title" onCancel={finish} onClose={finish}>
      {step === 0 ? (
        <div className="onboard__grid">
          <div className="onboard__art">
            {/* eslint-disable-next-line @next/next/no-img-element */}
            <img
              src="/brand/yappu-standing.jpg"
              width={675}
              height={900}
              fetchPriority="high"
              alt="Yappu, a small black ant, standing with a keyboard tucked under one arm"
            />
          </div>
          <div className="onboard__body">
            <p className="onboard__step">1 of 2</p>
            <h2 id="onboard-title">Namaste! I’m Yappu.</h2>
            <p className="hi" lang="hi">
              टाइपिंग का याप्पू, आपका अभ्यास साथी।
            </p>
            <ul>
              <li>
                Keep your computer on English. I turn your keys into Hindi, so there is nothing to install. The English
                test is here too.
              </li>
              <li>Every word shows the exact keys to press until your fingers know the way.</li>
              <li>Your progress stays in this browser. No sign-up, no email.</li>
            </ul>
            <div className="onboard__actions">
              <button ref={start} type="button" className="btn btn--fill" onClick={() => setStep(1)}>
                Let’s set you up
              </button>
              <button type="button" className="btn" onClick={finish}>
                Skip for now
              </button>
            </div>
          </div>
        </div>
      ) : (
        <form className="onboard__grid" onSubmit={submit}>
          <div className="onboard__art">
            {/* eslint-disable-next-line @next/next/no-img-element */}
            <img
              src="/brand/yappu-typing.jpg"
              width={695}
              height={900}
              alt="Yappu holding a keyboard with both hands, ready to type"
            />
          </div>
          <div className="onboard__body">
            <p className="onboard__step">2 of 2</p>
            <h2 id="onboard-title">What are you practising for?</h2>
            <div className="field">
              <label htmlFor="ob-name">Your name</label>
              <input
                ref={nameInput}
                id="ob-name"
                className="input"
                type="text"
                autoComplete="off"
                maxLength={NAME_MAX}
                value={name}
                onChange={(e) => setName(e.target.value.slice(0, NAME_MAX))}
              />
            </div>
            <div className="field">
              <label htmlFor="ob-exam">Exam</label>
              <select id="ob-exam" className="input" value={exam} onChange={(e) => chooseExam(e.target.value)}>
                {EXAMS.map((x) => (
                  <option key={x.slug} value={x.slug}>
                    {x.short}
                  </option>
                ))}
                <option value={GENERAL}>Just learning to type</option>
              </select>
            </div>
            <fieldset className="onboard__layout">
              <legend id="ob-layout">Keyboard layout</legend>
              <LayoutButtons value={layout} onPick={setLayout} labelledBy="ob-layout" />
              <p className="muted">{LAYOUTS[layout].blurb}</p>
            </fieldset>
            <div className="onboard__actions">
              <button type="submit" className="btn btn--fill">
                Start typing
              </button>
              <button type="button" className="btn" onClick={() => setStep(0)}>
                Back
              </button>
            </div>
          </div>
        </form>
      )}
    </dialog>
  );
}
