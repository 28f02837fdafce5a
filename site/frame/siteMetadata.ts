// Metadata shared by every page, and the per-page form of it.
import type { Metadata, Viewport } from "next";
import { SITE_URL } from "./siteAddress";

export const SITE_NAME = "Zendrava";

export const DEFAULT_TITLE = "Zendrava · Hindi & English typing test for Rajasthan exams";

export const DEFAULT_DESCRIPTION =
  "Free Hindi and English typing test and tutor for Rajasthan government exams: RSSB LDC / Junior Assistant (Hindi and English speed tests) and High Court LDC. Practise Remington (KrutiDev / DevLys), InScript, Mangal and English QWERTY typing in your browser, with exam-style marks and no Hindi keyboard to install.";

export const KEYWORDS =
  "Hindi typing test,English typing test,Hindi English typing test,हिंदी टाइपिंग टेस्ट,इंग्लिश टाइपिंग टेस्ट,हिंदी अंग्रेज़ी टाइपिंग,Rajasthan typing test,RSSB LDC typing test,typing test for RSSB,RSMSSB LDC typing,Rajasthan High Court LDC typing,Remington Gail typing,KrutiDev typing test,DevLys 010 typing,Mangal font typing,InScript typing,राजस्थान एलडीसी टाइपिंग,हिंदी टाइपिंग सीखें,Junior Assistant typing test,online Hindi typing tutor,RSSB English typing test,LDC English typing 500 words,Calibri typing test,online typing test Rajasthan,Junior Assistant English typing";

const SHARE_IMAGE = {
  url: `${SITE_URL}/opengraph-image`,
  width: 1200,
  height: 630,
  type: "image/png",
  alt: "Zendrava: Hindi and English typing practice for Rajasthan exams",
};

export const viewport: Viewport = {
  width: "device-width",
  initialScale: 1,
  themeColor: [
    { media: "(prefers-color-scheme: light)", color: "#f7f2ec" },
    { media: "(prefers-color-scheme: dark)", color: "#221c19" },
  ],
};

export const rootMetadata: Metadata = {
  metadataBase: new URL(SITE_URL),
  title: { default: DEFAULT_TITLE, template: `%s · ${SITE_NAME}` },
  description: DEFAULT_DESCRIPTION,
  applicationName: SITE_NAME,
  keywords: KEYWORDS,
  robots: "index, follow",
  category: "education",
  alternates: { canonical: SITE_URL },
  openGraph: {
    title: DEFAULT_TITLE,
    description: DEFAULT_DESCRIPTION,
    url: SITE_URL,
    siteName: SITE_NAME,
    locale: "en_IN",
    type: "website",
    images: [SHARE_IMAGE],
  },
  twitter: {
    card: "summary_large_image",
    title: "Zendrava · Hindi & English typing for Rajasthan exams",
    description: DEFAULT_DESCRIPTION,
    images: [SHARE_IMAGE],
  },
};

export interface PageMeta {
  /** The page's own title, written before " · Zendrava". */
  title: string;
  description: string;
  /** The page's path for its canonical address; omit to keep the site address. */
  path?: string;
  noindex?: boolean;
}

/** A page's metadata: its title, description, canonical path and robots rule. */
export function pageMetadata({ title, description, path, noindex }: PageMeta): Metadata {
  return {
    title,
    description,
    ...(path ? { alternates: { canonical: SITE_URL + path } } : {}),
    ...(noindex ? { robots: "noindex" } : {}),
  };
}

/** The site-wide structured data of every page. */
export const WEB_APPLICATION_LD = {
  "@context": "https://schema.org",
  "@type": "WebApplication",
  name: SITE_NAME,
  url: SITE_URL,
  applicationCategory: "EducationalApplication",
  operatingSystem: "Any (web browser)",
  inLanguage: ["en-IN", "hi-IN"],
  description: DEFAULT_DESCRIPTION,
  offers: { "@type": "Offer", price: "0", priceCurrency: "INR" },
};
