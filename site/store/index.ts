export type { ZendravaDB } from "./db";
export type { KeyStat, KeyTally, LayoutId, ProfileBackup, ProfileRecord, ResultRecord } from "./types";
export { ACTIVE_PROFILE_KEY, PROFILE_EVENT, activeProfileId, clearActiveProfileId, setActiveProfileId } from "./activeProfile";
export { addProfile, replaceDeletedActive } from "./accounts";
export { deleteProfile, ensureProfile, firstOpenProfile, hasPin } from "./profiles";
export { hashPin } from "./pin";
export { keyStatId, mergeTally, saveResult } from "./saveResult";
export { NOT_A_BACKUP, exportProfile, importProfile, parseBackupText } from "./backup";
export {
  ProfileContext,
  ProfileProvider,
  altLabelFor,
  useLayoutChoice,
  useProfile,
  type ProfilePatch,
} from "./ProfileContext";
export {
  bestNetWpm,
  keyStatsOf,
  resultsOf,
  statsByToken,
  useKeyStats,
  useProfiles,
  useResultCounts,
  useResults,
} from "./queries";
