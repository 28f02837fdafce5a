import type { Metadata } from "next";
import { pageMetadata } from "@/frame/siteMetadata";
import { AccountClient } from "@/screens/progress/AccountClient";

export const metadata: Metadata = pageMetadata({
  title: "Account and profiles",
  description: "Local profiles for Zendrava. No sign-up; your data stays in this browser.",
  path: "/account",
  noindex: true,
});

export default function AccountPage() {
  return (
    <>
      <div className="wrap wrap--narrow page-head">
        <h1>Account</h1>
        <p>No email, no password, no server. Profiles live in this browser, and you can back them up to a file.</p>
      </div>
      <AccountClient />
    </>
  );
}
