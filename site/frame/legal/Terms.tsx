import Link from "next/link";
import { SITE_HOST } from "../siteAddress";
import { ContactSection, LegalPage } from "./LegalPage";

export const TERMS_META = {
  title: "Terms of use",
  description: "The terms for using Zendrava, a free Hindi and English typing practice site for Rajasthan exams.",
  path: "/terms",
};

export function TermsPage() {
  return (
    <LegalPage
      title={TERMS_META.title}
      lead={`By using ${SITE_HOST} you agree to these terms. They are written to be read, so please do.`}
      summary="Zendrava मुफ़्त टाइपिंग अभ्यास साइट है। इसे अपने अभ्यास के लिए इस्तेमाल करें, सामग्री की थोक में नकल न करें। आपका डेटा आपके ब्राउज़र में रहता है, उसका बैकअप रखना आपकी ज़िम्मेदारी है। परीक्षा की जानकारी और अंक केवल अनुमान हैं; आधिकारिक अधिसूचना ही मान्य है।"
      others={[
        { href: "/privacy", label: "Privacy" },
        { href: "/disclaimer", label: "Disclaimer" },
      ]}
    >
      <section>
        <h2>The service</h2>
        <p>
          Zendrava is a free site for practising Hindi and English typing, with timed tests modelled on Rajasthan
          government recruitment exams. It is run by the Zendrava team. There is nothing to buy and no account to make.
          We may change or stop any part of it at any time.
        </p>
      </section>
      <section>
        <h2>Using the site</h2>
        <p>
          You are welcome to use Zendrava for your own practice, and teachers and coaching centres are welcome to use it
          with their students. Please do not:
        </p>
        <ul>
          <li>disrupt or overload the site, or try to get around its security;</li>
          <li>copy or republish the passages, lessons, key charts, mascot or artwork in bulk, or as your own;</li>
          <li>use the Zendrava name or logo in a way that suggests we endorse you.</li>
        </ul>
        <p>Linking to any page of the site is welcome.</p>
      </section>
      <section>
        <h2>Your data</h2>
        <p>
          Your profiles and results are kept in your browser, as the <Link href="/privacy">privacy policy</Link>{" "}
          explains. Backing them up is your responsibility. We are not responsible for progress lost when browser data
          is cleared, a device is changed or a backup file is lost.
        </p>
      </section>
      <section>
        <h2>Exam information</h2>
        <p>
          Exam rules, marks and patterns on this site come from public sources and may be out of date. Zendrava is not
          connected with RSSB/RSMSSB, the Rajasthan High Court or any recruiting body. Scores shown here are estimates.
          See the <Link href="/disclaimer">disclaimer</Link>.
        </p>
      </section>
      <section>
        <h2>Content and trademarks</h2>
        <p>
          The design, text, passages, artwork and code of Zendrava belong to the Zendrava team. Font and layout names
          (KrutiDev, DevLys, Remington, InScript, Mangal, Calibri) belong to their owners and are used only to describe
          compatibility.
        </p>
      </section>
      <section>
        <h2>No warranty</h2>
        <p>Zendrava is provided free and as is, without any promise that it is free of errors or always online.</p>
      </section>
      <section>
        <h2>Limitation of liability</h2>
        <p>
          As far as the law allows, we are not liable for indirect or consequential loss, such as lost data or missed
          exams or results. Rights you have under Indian consumer law that cannot be excluded stay with you.
        </p>
      </section>
      <section>
        <h2>Governing law</h2>
        <p>These terms are governed by the laws of India, and the courts of India decide any dispute.</p>
      </section>
      <section>
        <h2>Changes</h2>
        <p>The date at the top shows the latest version. Using the site after a change means you accept it.</p>
      </section>
      <ContactSection />
    </LegalPage>
  );
}
