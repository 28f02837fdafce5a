"use client";

import { useEffect, useLayoutEffect, useRef, useState, useSyncExternalStore, type ChangeEvent, type FormEvent } from "react";
import { EXAMS } from "@/exams";
import { ALL_LAYOUTS, LAYOUTS, type LayoutId } from "@/layouts";
import {
  addProfile,
  exportProfile,
  hasPin,
  hashPin,
  importProfile,
  parseBackupText,
  setActiveProfileId,
  useProfile,
  useProfiles,
  useResultCounts,
  type ProfileRecord,
} from "@/store";
import { avatarInitial } from "@/frame/avatar";
import { ACCOUNT_TEXT, MAX_BACKUP_BYTES, NAME_MAX, backupFileName, checkNewProfile, deleteFailed } from "./accountRules";
import { deletionState, startDeletion, subscribeDeletion, undoDeletion, type DeletionState } from "./pendingDeletion";

/** "Preparing for": general practice first, then the exams. */
const EXAM_CHOICES: ReadonlyArray<{ slug: string; short: string }> = [
  { slug: "general", short: "General practice" },
  ...EXAMS.map(({ slug, short }) => ({ slug, short })),
];

/** What a protected profile's PIN opens: the profile itself, its deletion or its backup. */
type Intent = "switch" | "delete" | "download";

interface PinPrompt {
  profile: ProfileRecord;
  intent: Intent;
}

interface AddForm {
  name: string;
  exam: string;
  layout: LayoutId;
  pin: string;
}

const START_FORM: AddForm = { name: "", exam: "rssb-ldc-typing-test", layout: "remington", pin: "" };

/** A blob download lingers: WebKit may read the bytes after the click returns. */
const RELEASE_DOWNLOAD_MS = 10_000;

function metaLine(profile: ProfileRecord, tests: number): string {
  const layout = LAYOUTS[profile.layout as LayoutId]?.short ?? "";
  const exam = EXAM_CHOICES.find((choice) => choice.slug === profile.exam)?.short ?? "General";
  return `${layout} · ${exam} · ${tests} tests`;
}

function offerDownload(text: string, fileName: string): void {
  const url = URL.createObjectURL(new Blob([text], { type: "application/json" }));
  const link = document.createElement("a");
  link.href = url;
  link.download = fileName;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), RELEASE_DOWNLOAD_MS);
}

const NO_DELETION: DeletionState = { pending: null, failed: null, deleted: new Set() };
const noDeletion = () => NO_DELETION;

export function AccountClient() {
  const { profile: active } = useProfile();
  const profiles = useProfiles();
  const counts = useResultCounts();
  const deletion = useSyncExternalStore(subscribeDeletion, deletionState, noDeletion);

  const [form, setForm] = useState<AddForm>(START_FORM);
  const [formError, setFormError] = useState("");
  const [prompt, setPrompt] = useState<PinPrompt | null>(null);
  const [pinTry, setPinTry] = useState("");
  const [pinError, setPinError] = useState("");
  const [restoreStatus, setRestoreStatus] = useState("");
  const [backupStatus, setBackupStatus] = useState("");
  const adding = useRef(false);
  const pinInput = useRef<HTMLInputElement>(null);
  const fileInput = useRef<HTMLInputElement>(null);
  // The prompt as it is now, for a hash that finishes after the prompt has moved on.
  const promptNowRef = useRef<PinPrompt | null>(prompt);

  const activeId = active?.id;
  const shown = (profiles ?? []).filter((p) => p.id !== deletion.pending?.id && !deletion.deleted.has(p.id as number));

  // The prompt goes with its profile: deleted here or elsewhere, or waiting for its deletion.
  // It is then drawn no more, and a hash that finishes later acts on nothing.
  const promptGone = prompt !== null && profiles !== undefined && !shown.some((p) => p.id === prompt.profile.id);
  if (promptGone) {
    setPrompt(null);
    setPinTry("");
    setPinError("");
  }
  useLayoutEffect(() => {
    promptNowRef.current = promptGone ? null : prompt;
  });
  useEffect(() => {
    if (prompt) pinInput.current?.focus();
  }, [prompt]);

  function closePrompt() {
    // At once, not at the next drawing: a second hash of the same prompt finishing meanwhile acts no more.
    promptNowRef.current = null;
    setPrompt(null);
    setPinTry("");
    setPinError("");
  }

  function askPin(profile: ProfileRecord, intent: Intent) {
    const next = { profile, intent };
    promptNowRef.current = next;
    setPrompt(next);
    setPinTry("");
    setPinError("");
  }

  async function download(profile: ProfileRecord) {
    setBackupStatus("");
    try {
      const backup = await exportProfile(profile.id as number);
      offerDownload(JSON.stringify(backup), backupFileName(profile.name, new Date()));
    } catch {
      setBackupStatus(ACCOUNT_TEXT.backupFailed);
    }
  }

  function act(profile: ProfileRecord, intent: Intent) {
    if (intent === "switch") setActiveProfileId(profile.id as number);
    else if (intent === "delete") void startDeletion(profile);
    else void download(profile);
  }

  /** Switching to any protected profile, and deleting or backing up one that is not open, asks its PIN. */
  function request(profile: ProfileRecord, intent: Intent) {
    const guarded = hasPin(profile) && (intent === "switch" || profile.id !== activeId);
    if (guarded) {
      askPin(profile, intent);
      return;
    }
    act(profile, intent);
  }

  async function submitPin(event: FormEvent) {
    event.preventDefault();
    const asked = prompt;
    if (!asked) return;
    let hash: string;
    try {
      hash = await hashPin(pinTry, asked.profile.pinSalt ?? "");
    } catch {
      if (promptNowRef.current === asked) setPinError(ACCOUNT_TEXT.pinCheckFailed);
      return;
    }
    if (promptNowRef.current !== asked) return;
    if (hash !== asked.profile.pinHash) {
      setPinError(ACCOUNT_TEXT.pinMismatch);
      return;
    }
    closePrompt();
    act(asked.profile, asked.intent);
  }

  async function create(event: FormEvent) {
    event.preventDefault();
    if (adding.current) return;
    const check = checkNewProfile(form.name, form.pin);
    if (!check.ok) {
      setFormError(check.error);
      return;
    }
    setFormError("");
    adding.current = true;
    try {
      const record: Omit<ProfileRecord, "id"> = { name: check.name, exam: form.exam, layout: form.layout, createdAt: Date.now() };
      if (form.pin !== "") {
        record.pinSalt = crypto.randomUUID();
        record.pinHash = await hashPin(form.pin, record.pinSalt);
      }
      const id = await addProfile(record);
      setActiveProfileId(id);
      setForm((f) => ({ ...f, name: "", pin: "" }));
    } catch {
      setFormError(ACCOUNT_TEXT.addFailed);
    } finally {
      adding.current = false;
    }
  }

  async function restore(event: ChangeEvent<HTMLInputElement>) {
    const input = event.currentTarget;
    const file = input.files?.[0];
    // Cleared at once, so choosing the same file again is a new choice.
    input.value = "";
    if (!file) return;
    if (file.size > MAX_BACKUP_BYTES) {
      setRestoreStatus(ACCOUNT_TEXT.tooLarge);
      return;
    }
    try {
      const id = await importProfile(parseBackupText(await file.text()));
      setActiveProfileId(id);
      setRestoreStatus(ACCOUNT_TEXT.restored);
    } catch (error) {
      setRestoreStatus(error instanceof Error && error.message ? error.message : ACCOUNT_TEXT.unreadable);
    }
  }

  const nameInvalid = formError !== "" && form.name.trim() === "";
  const pinFor = prompt ? shown.find((p) => p.id === prompt.profile.id) : undefined;

  return (
    <div className="wrap wrap--narrow account">
      <section aria-labelledby="account-profiles">
        <h2 id="account-profiles">Profiles on this computer</h2>
        <ul className="profile-list">
          {shown.map((p) => {
            const isActive = activeId !== undefined && p.id === activeId;
            return (
              <li key={p.id} className="card profile-row">
                <span className="avatar" aria-hidden="true">
                  {avatarInitial(p.name)}
                </span>
                <div>
                  <div className="profile-row__name">
                    {p.name}
                    {isActive && <span className="muted"> · active</span>}
                    {hasPin(p) && <span className="muted"> · PIN</span>}
                  </div>
                  <div className="profile-row__meta">{metaLine(p, counts?.get(p.id as number) ?? 0)}</div>
                </div>
                <div className="actions">
                  {!isActive && (
                    <button type="button" className="btn btn--sm" onClick={() => request(p, "switch")}>
                      Switch
                    </button>
                  )}
                  <button type="button" className="btn btn--sm" onClick={() => request(p, "download")}>
                    Download backup
                  </button>
                  <button type="button" className="btn btn--sm btn--danger" onClick={() => request(p, "delete")}>
                    Delete
                  </button>
                </div>
              </li>
            );
          })}
        </ul>
        {deletion.failed && (
          <p className="muted" role="status">
            {deleteFailed(deletion.failed.name)}
          </p>
        )}
        {backupStatus && (
          <p className="muted" role="status">
            {backupStatus}
          </p>
        )}
        {prompt && pinFor && (
          <form className="card pin-prompt" onSubmit={submitPin} noValidate>
            <div className="field">
              <label htmlFor="pin-try">PIN for {pinFor.name}</label>
              <input
                ref={pinInput}
                id="pin-try"
                className="input"
                type="password"
                inputMode="numeric"
                autoComplete="off"
                value={pinTry}
                aria-invalid={pinError !== "" || undefined}
                onChange={(e) => setPinTry(e.target.value)}
              />
            </div>
            <div className="actions">
              <button type="submit" className="btn btn--fill btn--sm">
                Open profile
              </button>
              <button type="button" className="btn btn--sm" onClick={closePrompt}>
                Cancel
              </button>
            </div>
            {pinError && (
              <p className="form-error" role="alert">
                {pinError}
              </p>
            )}
          </form>
        )}
      </section>

      <section aria-labelledby="account-add">
        <h2 id="account-add">Add someone</h2>
        <p className="muted">
          Each profile keeps its own lessons, results and weak keys. Good for a shared family computer or a coaching lab.
        </p>
        <form className="card form-grid" onSubmit={create} noValidate>
          <div className="field">
            <label htmlFor="pf-name">Name</label>
            <input
              id="pf-name"
              className="input"
              maxLength={NAME_MAX}
              autoComplete="off"
              value={form.name}
              aria-invalid={nameInvalid || undefined}
              onChange={(e) => setForm({ ...form, name: e.target.value })}
            />
          </div>
          <div className="field">
            <label htmlFor="pf-exam">Preparing for</label>
            <select id="pf-exam" className="input" value={form.exam} onChange={(e) => setForm({ ...form, exam: e.target.value })}>
              {EXAM_CHOICES.map((choice) => (
                <option key={choice.slug} value={choice.slug}>
                  {choice.short}
                </option>
              ))}
            </select>
          </div>
          <div className="field">
            <label htmlFor="pf-layout">Layout</label>
            <select
              id="pf-layout"
              className="input"
              value={form.layout}
              onChange={(e) => setForm({ ...form, layout: e.target.value as LayoutId })}
            >
              {ALL_LAYOUTS.map((id) => (
                <option key={id} value={id}>
                  {LAYOUTS[id].short}
                </option>
              ))}
            </select>
          </div>
          <div className="field">
            <label htmlFor="pf-pin">PIN (optional)</label>
            <input
              id="pf-pin"
              className="input"
              type="password"
              inputMode="numeric"
              autoComplete="off"
              value={form.pin}
              aria-describedby="pf-pin-note"
              onChange={(e) => setForm({ ...form, pin: e.target.value })}
            />
            <small id="pf-pin-note" className="muted">
              Keeps siblings out of your stats. It isn’t a password.
            </small>
          </div>
          <button type="submit" className="btn btn--fill">
            Create profile
          </button>
          {formError && (
            <p className="form-error account__form-error" role="alert">
              {formError}
            </p>
          )}
        </form>
      </section>

      <section aria-labelledby="account-move">
        <h2 id="account-move">Move progress to another computer</h2>
        <p className="muted">
          Everything is stored in this browser only. Download a backup above, then restore it here on the other computer.
        </p>
        <input ref={fileInput} type="file" accept="application/json" hidden onChange={restore} />
        <button type="button" className="btn" onClick={() => fileInput.current?.click()}>
          Restore a backup
        </button>
        {restoreStatus && (
          <p className="muted" role="status">
            {restoreStatus}
          </p>
        )}
      </section>

      {deletion.pending && (
        <div className="toast" role="status">
          Deleted {deletion.pending.name}.
          <button type="button" className="btn btn--sm" onClick={undoDeletion}>
            Undo
          </button>
        </div>
      )}
    </div>
  );
}
