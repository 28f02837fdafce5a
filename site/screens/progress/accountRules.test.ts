import { describe, expect, it } from "vitest";
import { avatarInitial } from "@/frame/avatar";
import { ACCOUNT_TEXT, backupFileName, checkNewProfile } from "./accountRules";

describe("the add form's checks", () => {
  const { nameMissing, pinShape } = ACCOUNT_TEXT;
  it.each<[string, string, string, ReturnType<typeof checkNewProfile>]>([
    ["an empty name", "", "", { ok: false, error: nameMissing }],
    ["a name of only spaces", "   \t ", "", { ok: false, error: nameMissing }],
    ["a blank name with a bad PIN (name first)", " ", "12", { ok: false, error: nameMissing }],
    ["spaces around the name", "  Asha  ", "", { ok: true, name: "Asha" }],
    ["three digits", "Asha", "123", { ok: false, error: pinShape }],
    ["seven digits", "Asha", "1234567", { ok: false, error: pinShape }],
    ["a letter among the digits", "Asha", "12a4", { ok: false, error: pinShape }],
    ["a space among the digits", "Asha", "12 34", { ok: false, error: pinShape }],
    ["a space around the digits", "Asha", " 1234", { ok: false, error: pinShape }],
    ["Devanagari digits", "Asha", "१२३४", { ok: false, error: pinShape }],
    ["full-width digits", "Asha", "１２３４", { ok: false, error: pinShape }],
    ["a line break after the digits", "Asha", "1234\n", { ok: false, error: pinShape }],
    ["four zeros", "Asha", "0000", { ok: true, name: "Asha" }],
    ["six digits", "Asha", "987654", { ok: true, name: "Asha" }],
    ["no PIN", "Asha", "", { ok: true, name: "Asha" }],
  ])("%s", (_case, name, pin, expected) => {
    expect(checkNewProfile(name, pin)).toEqual(expected);
  });
});

describe("the backup's file name", () => {
  const march1 = new Date("2026-03-01T09:05:07.042Z");
  it.each([
    ["Ravi Kumar", march1, "zendrava-ravi-kumar-2026-03-01.json"],
    ["रवि कुमार", march1, "zendrava---2026-03-01.json"],
    ["Guest (imported)", march1, "zendrava-guest-imported--2026-03-01.json"],
    ["A_b.c", march1, "zendrava-a_b-c-2026-03-01.json"],
    ["ÉLODIE", march1, "zendrava--lodie-2026-03-01.json"],
    ["", march1, "zendrava--2026-03-01.json"],
    // 00:30 in India on 1 March is still 28 February in UTC.
    ["Asha", new Date("2026-03-01T00:30:00+05:30"), "zendrava-asha-2026-02-28.json"],
    ["Asha", new Date("2026-12-31T23:59:59.999Z"), "zendrava-asha-2026-12-31.json"],
  ])("%s on %s", (name, when, expected) => {
    expect(backupFileName(name, when)).toBe(expected);
  });
});

describe("the avatar letter", () => {
  it.each([
    ["asha", "A"],
    ["रवि", "र"],
    ["किरण", "कि"], // the whole first cluster, vowel sign included
    ["😀 Smiley", "😀"], // never half of a surrogate pair
    ["👩‍🎓 Meera", "👩‍🎓"],
    ["", ""],
  ])("%s", (name, expected) => {
    const initial = avatarInitial(name);
    expect(initial).toBe(expected);
    expect(initial).not.toMatch(/\p{Cs}/u); // no lone half of a surrogate pair
  });
});
