// The key game's best times, kept in local storage per profile, layout and key set.
import { readSetting, writeSetting } from "@/content/local-setting";
import { bestKeySuffix, parseBest } from "./keyGame";

const PREFIX = "zv:keygame:";

export function readBest(profileId: number | undefined, layout: string, setIndex: number): number | null {
  return parseBest(readSetting(PREFIX + bestKeySuffix(profileId, layout, setIndex)));
}

export function writeBest(profileId: number | undefined, layout: string, setIndex: number, avg: number): void {
  writeSetting(PREFIX + bestKeySuffix(profileId, layout, setIndex), String(avg));
}
