import Link from "next/link";
import { ContactLink, ContactSection, LegalPage } from "./LegalPage";

export const PRIVACY_META = {
  title: "Privacy policy",
  description:
    "Zendrava keeps your profiles, typing results and settings in your own browser. No sign-up, no ads, no cookies; only cookieless visit counts.",
  path: "/privacy",
};

export function PrivacyPage() {
  return (
    <LegalPage
      title={PRIVACY_META.title}
      lead="Short version: your typing data stays in your browser. No server accounts, no ads, no cookies, just anonymous visit counts. Optional AI features send only a list of keys or a language."
      summary="आपकी प्रोफ़ाइल, टाइपिंग के नतीजे और सेटिंग्स सिर्फ़ आपके ब्राउज़र में रहती हैं। कोई खाता नहीं, कोई विज्ञापन नहीं, कोई कुकी नहीं। हम केवल बिना कुकी के गुमनाम विज़िट गिनते हैं। वैकल्पिक AI सुविधाएँ केवल कुंजियों की सूची या भाषा भेजती हैं।"
      others={[
        { href: "/terms", label: "Terms of use" },
        { href: "/disclaimer", label: "Disclaimer" },
      ]}
    >
      <section>
        <h2>What we store, and where</h2>
        <p>
          Zendrava needs no account. Your browser’s own storage on this computer keeps your profiles (name, layout,
          exam and an optional PIN, which is kept only as a hash), your test results with per-key statistics, and
          settings such as the theme, focus mode and whether you have seen the welcome screen.
        </p>
        <p>
          None of it is sent to us. Anyone who uses the same browser profile on this computer can open it. A PIN keeps
          casual users out of a profile, but it is not strong security.
        </p>
      </section>
      <section>
        <h2>Deleting or moving your data</h2>
        <p>
          Delete a profile on the <Link href="/account">Account</Link> page, or clear this site’s data in your browser’s
          settings. To move to another computer, download a backup file on the Account page and restore it there. The
          backup file is yours; we never see it.
        </p>
      </section>
      <section>
        <h2>What our servers see</h2>
        <p>
          Our web host receives the technical details every browser sends with a request (network address, browser,
          the page asked for and the time). It may keep them briefly in logs for security and reliability. They are not
          used to identify anyone.
        </p>
        <p>Fonts are served from the site’s own domain, so no outside font service is contacted.</p>
      </section>
      <section>
        <h2>Analytics</h2>
        <p>
          We count visits with a cookieless analytics service. It records the page, the referring site, the country,
          the browser, the operating system and the device type. It tells visits apart for one day by a hash of the
          request that is discarded after 24 hours. It never sees your typing data or your profiles.
        </p>
      </section>
      <section id="ai">
        <h2>AI practice words and passages</h2>
        <p>
          Two optional features ask an AI provider, through our server, for practice text. Neither sends your address,
          your profile or anything you typed.
        </p>
        <ul>
          <li>
            AI words: at most once an hour, while the site is open and in front, it sends your layout and your weakest
            and strongest keys, and saves the words that come back in your browser to mix into practice. Switch it off
            with “AI words” on the practice page.
          </li>
          <li>
            Fresh exam passages: when “Fresh AI-written passage” is ticked in exam mode, only the language of the
            passage is sent.
          </li>
        </ul>
        <p>The text that comes back is screened for length and characters, but it may still contain mistakes.</p>
      </section>
      <section>
        <h2>Cookies and ads</h2>
        <p>We set no cookies and show no ads. We do not sell or share personal data.</p>
      </section>
      <section>
        <h2>Links and embedded content</h2>
        <p>
          The exam pages link to outside sources, and we may link to or embed our own videos on outside video services.
          When you follow such a link or play such a video, that service’s own policy applies.
        </p>
      </section>
      <section>
        <h2>Contacting us</h2>
        <p>
          If you e-mail us at <ContactLink />, we use your message only to reply, and delete it when it is no longer
          needed.
        </p>
      </section>
      <section>
        <h2>Children</h2>
        <p>
          Zendrava is meant for learners of any age. We hold no personal data on our servers. Parents can review or
          clear a child’s profile on the Account page.
        </p>
      </section>
      <section>
        <h2>Your rights</h2>
        <p>
          Under India’s Digital Personal Data Protection Act, 2023, you may ask what we hold about you, have it
          corrected or erased, and raise a grievance. In practice the only things we could hold are an e-mail you sent
          us and short-lived server logs. We answer within 30 days.
        </p>
      </section>
      <section>
        <h2>Changes</h2>
        <p>When this policy changes, the date at the top of this page changes with it.</p>
      </section>
      <ContactSection />
    </LegalPage>
  );
}
