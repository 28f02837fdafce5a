import { describe, expect, it } from "vitest";
import { EXAMS } from "@/exams";
import { chooserLines, infoDescription, listCardLine, startLabel } from "./examCopy";

const [hindi, english, highCourt] = EXAMS;

describe("exam texts", () => {
  it("describes each exam on the chooser, marks only where the exam gives them", () => {
    expect(chooserLines(english)[0]).toBe(
      "10-minute English passage on the English layout, with capitals and punctuation checked.",
    );
    expect(chooserLines(hindi)[0]).toBe("10-minute Hindi passage on the Remington layout.");
    expect(chooserLines(hindi)[3]).toBe(
      "Scored on net speed (correct words per minute), accuracy and KDPH, plus estimated marks.",
    );
    expect(chooserLines(highCourt)[3]).toBe("Scored on net speed (correct words per minute), accuracy and KDPH.");
    expect(startLabel(highCourt)).toBe("Start the 5-minute test");
  });

  it("builds each list card line from the layout and the last fact", () => {
    expect(listCardLine(hindi)).toBe(
      "10-minute Hindi speed test on the Remington layout. Efficiency test: 10 minutes of MS Word tasks (Excel also reported in 2024).",
    );
    expect(listCardLine(english)).toBe(
      "10-minute English speed test, standard QWERTY. Minimum to qualify: 9 of 25 (180 correct English words).",
    );
    expect(listCardLine(highCourt)).toBe(
      "5-minute Hindi speed test on the Remington layout. Also tested: A computer efficiency test in MS Word.",
    );
  });

  it("mentions the Remington layout in the description of Remington exams only", () => {
    expect(infoDescription(highCourt)).toMatch(/Hindi typing test on the Remington layout\.$/);
    expect(infoDescription(english)).toMatch(/English typing test\.$/);
  });
});
