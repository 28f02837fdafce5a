import Image from "next/image";
import type { ReactNode } from "react";
import { focusKey, keyStates, msToWpm, openCount } from "@/content";
import { chordLabel, type Layout } from "@/layouts";
import { keyStatsOf, statsByToken, type KeyStat, type ProfileRecord } from "@/store";

/** The mascot pose drawn beside a note after a test. */
export function pose(name: "winner" | "focus") {
  return <Image src={`/brand/poses/${name}.webp`} width={56} height={56} loading="eager" alt="" />;
}

/** The note after a key-path test that opened nothing: the weakest open key as it stands now. */
export async function noteAfterSave(profile: ProfileRecord | null, layout: Layout, target: number, hindi: boolean, altLabel: string): Promise<ReactNode> {
  let rows: KeyStat[] = [];
  if (profile?.id != null) {
    try {
      rows = await keyStatsOf(profile.id, layout.id);
    } catch {
      rows = [];
    }
  }
  const states = keyStates(layout, openCount(profile ?? undefined, layout), statsByToken(rows), target);
  const token = focusKey(states);
  const state = token ? states.find((s) => s.token === token) : undefined;
  const ema = state?.stat?.ema;
  if (!state || !ema) {
    return (
      <>
        {pose("focus")}
        <p>
          <b>Keep going.</b> A few more lessons and each key will have enough data to measure.
        </p>
      </>
    );
  }
  return (
    <>
      {pose("focus")}
      <p>
        <b>Keep going.</b> Weakest key: {hindi ? <span lang="hi">{state.out} </span> : null}
        {chordLabel(state.token, altLabel)} at {msToWpm(ema)} wpm, {Math.round((state.stat?.acc ?? 0) * 100)}% accurate. Every open
        key needs {target} wpm and 95% before the next key opens.
      </p>
    </>
  );
}
