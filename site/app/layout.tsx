import type { Metadata, Viewport } from "next";
import type { ReactNode } from "react";
import { preload } from "react-dom";
import { fontVariables } from "@/frame/fonts";
import "@/frame/styles.css";
import { ProfileProvider } from "@/store";
import { Nav } from "@/frame/Nav";
import { Footer } from "@/frame/Footer";
import { Onboarding } from "@/frame/Onboarding";
import { DesktopGuard } from "@/frame/DesktopGuard";
import { AiWords } from "@/screens/practice/AiWords";
import { StructuredData } from "@/frame/StructuredData";
import { THEME_SCRIPT } from "@/frame/theme";
import { rootMetadata, viewport as rootViewport, WEB_APPLICATION_LD } from "@/frame/siteMetadata";

export const metadata: Metadata = rootMetadata;
export const viewport: Viewport = rootViewport;

export default function RootLayout({ children }: { children: ReactNode }) {
  preload("/brand/yappu-icon.png", { as: "image", fetchPriority: "high" });
  preload("/brand/yappu-standing.jpg", { as: "image", fetchPriority: "high" });
  return (
    // The theme script may set data-theme before the page's scripts attach.
    <html lang="en-IN" className={fontVariables} suppressHydrationWarning>
      <head>
        <script dangerouslySetInnerHTML={{ __html: THEME_SCRIPT }} />
        <StructuredData data={WEB_APPLICATION_LD} />
      </head>
      <body>
        <ProfileProvider>
          <Nav />
          <main id="main">{children}</main>
          <Footer />
          <Onboarding />
          <AiWords />
        </ProfileProvider>
        <DesktopGuard />
      </body>
    </html>
  );
}
