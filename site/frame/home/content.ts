// The home page's fixed texts and what it works out from the layout tables, computed when
// the site is built.
import { ALL_LAYOUTS, LAYOUTS, type LayoutId } from "@/layouts";

export interface Question {
  question: string;
  answer: string;
}

/** The questions learners ask, shown as cards and given to search engines as FAQ data. */
export const QUESTIONS: ReadonlyArray<Question> = [
  {
    question: "Do I need to install a Hindi keyboard?",
    answer:
      "No. Zendrava reads which physical key you press and types the Hindi letter itself. Keep your computer on English, pick Remington, InScript or Mac phonetic, and start.",
  },
  {
    question: "Which layout should I learn for Rajasthan exams?",
    answer:
      "RSSB LDC and Rajasthan High Court typing tests have been conducted on the Remington (typewriter) layout with DevLys 010 or KrutiDev 010 fonts. Check the notification for your exam; if it says Remington or Kruti/DevLys, practise Remington here.",
  },
  {
    question: "Is this the same Remington as DevLys 010 and KrutiDev?",
    answer:
      "Yes. Zendrava's Remington layout follows the DevLys 010 chart used in the RSSB exam, which KrutiDev 010 shares. The letters also match Remington GAIL (Mangal), but a few number-row and punctuation keys differ there, such as । on Shift + A. Typing order is the typewriter's: ि before its letter, र् (reph) after the syllable.",
  },
  {
    question: "Where is my progress saved?",
    answer:
      "In your browser on this computer (IndexedDB). There is no sign-up and nothing is uploaded. Use Account → Download backup to move your progress to another computer.",
  },
  {
    question: "How is speed counted?",
    answer:
      "Net WPM is correct words per minute, the way exam marks are counted. We also show gross speed (keystrokes ÷ 5 per minute), accuracy, and key depressions per hour (KDPH).",
  },
  {
    question: "Is there an English typing test too?",
    answer:
      "Yes. RSSB has a separate 10-minute English speed test (about 500 words, 0.05 marks per correct word). Pick RSSB English in exam mode, or choose English in practice. Capital letters and punctuation are checked, as in the exam.",
  },
  {
    question: "Can I practise on my phone?",
    answer:
      "You can read the lessons on a phone, but typing tests need a physical keyboard, the same as the exam.",
  },
];

/** The questions as schema.org FAQ data. */
export function faqStructuredData(questions: ReadonlyArray<Question> = QUESTIONS) {
  return {
    "@context": "https://schema.org",
    "@type": "FAQPage",
    mainEntity: questions.map(({ question, answer }) => ({
      "@type": "Question",
      name: question,
      acceptedAnswer: { "@type": "Answer", text: answer },
    })),
  };
}

export interface Step {
  no: string;
  heading: string;
  text: string;
}

export const STEPS: ReadonlyArray<Step> = [
  {
    no: "1.0",
    heading: "Learn the keys, one row at a time.",
    text: "Nine short lessons. Each one adds a handful of keys and gives you real words that use only what you know so far, plus a few made-up syllables to drill the new ones.",
  },
  {
    no: "2.0",
    heading: "Type real words with the answer showing.",
    text: "Every word is broken into the exact keys to press, with the next key lit up on the keyboard. On Remington it shows the typewriter order too: ि before the letter, र् after.",
  },
  {
    no: "3.0",
    heading: "Fix the keys that trip you.",
    text: "Every miss is counted per key. Weak-keys mode builds tests packed with the letters you get wrong most, and Progress shows them on a heat map.",
  },
  {
    no: "4.0",
    heading: "Sit a timed passage, exam style.",
    text: "Exam mode hides the hints and the keyboard, runs a 5 or 10 minute Hindi or English passage, and scores net speed, accuracy, KDPH and estimated marks.",
  },
];

/** The word every Hindi layout card spells out in keys. */
export const SAMPLE_WORD = "हिंदी";

export interface LayoutCard {
  id: LayoutId;
  name: string;
  blurb: string;
  sample: string;
  link: { href: string; label: string };
}

/** One card per layout, in the order of the layout switches; Hindi cards show the keys of "हिंदी". */
export function layoutCards(): LayoutCard[] {
  return ALL_LAYOUTS.map((id) => {
    const layout = LAYOUTS[id];
    if (layout.lang !== "hi") {
      return {
        id,
        name: layout.name,
        blurb: layout.blurb,
        sample: "Exam passages set in Calibri",
        link: { href: "/exams/rssb-ldc-english-typing-test", label: "English test" },
      };
    }
    const keys = layout.encode(SAMPLE_WORD);
    if (keys.some((token) => token === null)) throw new Error(`${id} cannot type ${SAMPLE_WORD}`);
    return {
      id,
      name: layout.name,
      blurb: layout.blurb,
      sample: `${SAMPLE_WORD} = ${keys.join(" ")}`,
      link: { href: `/learn/${id}`, label: "Key chart" },
    };
  });
}
