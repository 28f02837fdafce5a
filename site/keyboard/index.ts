export { Keyboard } from "./Keyboard";
export type { KeyHeat, KeyboardLayer, KeyboardProps } from "./Keyboard";
export { KeyboardLegend, FingerLegend } from "./legends";
export { Hands } from "./Hands";
export type { HandsProps } from "./Hands";
