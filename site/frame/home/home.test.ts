import { describe, expect, test } from "vitest";
import { ALL_LAYOUTS, LAYOUTS } from "@/layouts";
import { faqStructuredData, layoutCards, QUESTIONS, SAMPLE_WORD } from "./content";
import { stickyCtaShown } from "./stickyCta";

describe("layout cards", () => {
  test("follow the layout order; Hindi samples are the encoder's keys for the word", () => {
    const cards = layoutCards();
    expect(cards.map((c) => c.id)).toEqual([...ALL_LAYOUTS]);
    for (const card of cards.filter((c) => LAYOUTS[c.id].lang === "hi")) {
      expect(card.sample).toBe(`${SAMPLE_WORD} = ${LAYOUTS[card.id].encode(SAMPLE_WORD).join(" ")}`);
      expect(card.link).toEqual({ href: `/learn/${card.id}`, label: "Key chart" });
    }
    // With today's tables the three lines read as the learner sees them on the charts.
    expect(cards.map((c) => c.sample)).toEqual([
      "हिंदी = f g a n h",
      "हिंदी = u f x o r",
      "हिंदी = h i M d I",
      "Exam passages set in Calibri",
    ]);
    expect(cards[3].link).toEqual({ href: "/exams/rssb-ldc-english-typing-test", label: "English test" });
  });
});

describe("questions", () => {
  test("the structured data lists every visible question and answer in order", () => {
    const data = faqStructuredData();
    expect(data["@type"]).toBe("FAQPage");
    expect(data.mainEntity).toHaveLength(7);
    expect(data.mainEntity.map((q) => [q["@type"], q.name, q.acceptedAnswer["@type"], q.acceptedAnswer.text])).toEqual(
      QUESTIONS.map((q) => ["Question", q.question, "Answer", q.answer]),
    );
  });

  test("the Remington answer reads as written, straight apostrophes in both possessives", () => {
    expect(QUESTIONS[2].answer).toContain("Yes. Zendrava's Remington layout follows the DevLys 010 chart");
    expect(QUESTIONS[2].answer).toContain("Typing order is the typewriter's: ि before its letter, र् (reph) after the syllable.");
  });
});

describe("sticky call to exam mode", () => {
  const vh = 800;
  test.each([
    ["at the top", 0, 5000, false],
    ["exactly 0.9 of the height scrolled", 720, 5000, false],
    ["one pixel more", 721, 5000, true],
    ["far down, footer below the window", 3000, 801, true],
    ["footer top exactly at the window's bottom", 3000, 800, false],
    ["footer in view", 3000, 400, false],
    ["no footer", 1000, Number.POSITIVE_INFINITY, true],
  ])("%s", (_, scrollY, footerTop, shown) => {
    expect(stickyCtaShown(scrollY, vh, footerTop)).toBe(shown);
  });
});
