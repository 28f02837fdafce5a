import Link from "next/link";
import { ContactLink, ContactSection, LegalPage } from "./LegalPage";

export const DISCLAIMER_META = {
  title: "Disclaimer",
  description:
    "Zendrava is an independent practice site, not affiliated with RSSB/RSMSSB or the Rajasthan High Court. Always check the official notification.",
  path: "/disclaimer",
};

export function DisclaimerPage() {
  return (
    <LegalPage
      title={DISCLAIMER_META.title}
      lead="Zendrava is an independent practice site. It is not a government website and does not speak for any recruiting body."
      summary="Zendrava एक स्वतंत्र अभ्यास साइट है। इसका RSSB/RSMSSB, राजस्थान उच्च न्यायालय या राजस्थान सरकार से कोई संबंध नहीं है। यहाँ दिए गए परीक्षा नियम और अंक केवल अनुमान हैं; अपनी भर्ती की आधिकारिक अधिसूचना ज़रूर देखें।"
      others={[
        { href: "/privacy", label: "Privacy" },
        { href: "/terms", label: "Terms of use" },
      ]}
    >
      <section>
        <h2>Not affiliated</h2>
        <p>
          Zendrava is not affiliated with, endorsed by or connected to the Rajasthan Staff Selection Board (RSSB/RSMSSB),
          the Rajasthan High Court, the Government of Rajasthan or any recruiting body. Exam names are used only to
          describe what the practice tests are modelled on.
        </p>
      </section>
      <section>
        <h2>Exam rules can differ</h2>
        <p>
          The rules on the <Link href="/exams">exam pages</Link> were gathered from public coaching and practice sites,
          listed as sources on each page, not from official notifications. The official notification for your
          recruitment always overrides what you read here.
        </p>
      </section>
      <section>
        <h2>Scores are estimates</h2>
        <p>
          Speed, accuracy and marks follow the reported formulas as closely as we can, but the real test may count
          differently, and exam conditions differ from practice at home. A qualifying score here guarantees nothing in
          the exam.
        </p>
      </section>
      <section>
        <h2>Typing layouts and fonts</h2>
        <p>
          The Remington layout follows the DevLys 010 / KrutiDev key positions but types Unicode text, so you do not need
          those fonts. Small differences from exam software are possible, especially for rare conjuncts.
        </p>
      </section>
      <section>
        <h2>Outside links</h2>
        <p>Sites we link to are not under our control, and we are not responsible for what they say.</p>
      </section>
      <section>
        <h2>Found a mistake?</h2>
        <p>
          If an exam rule here is out of date, e-mail <ContactLink /> with a link to the notification and we will fix
          it.
        </p>
      </section>
      <ContactSection />
    </LegalPage>
  );
}
