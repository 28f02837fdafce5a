"use client";

import { useEffect, useState } from "react";
import { IntentLink } from "../IntentLink";
import { stickyCtaShown } from "./stickyCta";

/** The bar that offers exam mode once the hero has scrolled away, until the footer comes in. */
export function StickyCta() {
  const [shown, setShown] = useState(false);

  useEffect(() => {
    const recompute = () => {
      const foot = document.querySelector(".foot");
      const footerTop = foot ? foot.getBoundingClientRect().top : Number.POSITIVE_INFINITY;
      setShown(stickyCtaShown(window.scrollY, window.innerHeight, footerTop));
    };
    recompute();
    window.addEventListener("scroll", recompute, { passive: true });
    return () => window.removeEventListener("scroll", recompute);
  }, []);

  return (
    <div className="sticky-cta" data-show={shown ? "true" : "false"} aria-hidden={!shown}>
      <p>Ready for the real thing? A 10-minute RSSB-style Hindi or English passage, timed and marked.</p>
      {/* The bar is drawn (out of sight) from the start, so its link fetches exam mode only when pointed at. */}
      <IntentLink href="/exam?preset=rssb-ldc-typing-test" className="btn btn--fill btn--sm" tabIndex={shown ? undefined : -1}>
        Start exam mode
      </IntentLink>
    </div>
  );
}
