// When the call to exam mode at the foot of the home page is shown.

/**
 * Shown once the window has scrolled by more than 0.9 of its height (the hero is gone) while
 * the footer's top edge is still below the window's bottom; hidden otherwise.
 */
export function stickyCtaShown(scrollY: number, viewportHeight: number, footerTop: number): boolean {
  return scrollY > 0.9 * viewportHeight && footerTop > viewportHeight;
}
