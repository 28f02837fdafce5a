import type { Token } from "@/layouts";
import type { PathStep } from "./types";

const step = (name: string, spaced: string): PathStep => ({ name, keys: spaced.split(" ") });

/** The older fixed key path; read only to convert a profile's saved step into open keys. */
export const PATH: readonly PathStep[] = [
  step("F and J, the keys with bumps", "f j"),
  step("D and K", "d k"),
  step("S and L", "s l"),
  step("A and ;", "a ;"),
  step("G, H and '", "g h '"),
  step("R and U", "r u"),
  step("E and I", "e i"),
  step("W and O", "w o"),
  step("Q and P", "q p"),
  step("T and Y", "t y"),
  step("[ ] and \\", "[ ] \\"),
  step("V and M", "v m"),
  step("C and ,", "c ,"),
  step("X and .", "x ."),
  step("Z and /", "z /"),
  step("B and N", "b n"),
  step("Shift + left home row", "A S D F G"),
  step("Shift + right home row", 'H J K L : "'),
  step("Shift + left top row", "Q W E R T"),
  step("Shift + right top row", "Y U I O P { } |"),
  step("Shift + left bottom row", "Z X C V B"),
  step("Shift + right bottom row", "N M < > ?"),
  step("Number row, left hand", "` 1 2 3 4 5 ~ ! @ # $ %"),
  step("Number row, right hand", "6 7 8 9 0 - = ^ & * ( ) _ +"),
];

/** The keys open at a step of the older path (with the space), and the keys that step adds. */
export function pathKeys(index: number): { allowed: Set<Token>; fresh: Set<Token> } {
  const allowed = new Set<Token>([" "]);
  PATH.forEach((s, i) => {
    if (i <= index) for (const k of s.keys) allowed.add(k);
  });
  const fresh = new Set<Token>(Number.isInteger(index) ? (PATH[index]?.keys ?? []) : []);
  return { allowed, fresh };
}
