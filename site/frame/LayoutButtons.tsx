import { ALL_LAYOUTS, LAYOUTS, type LayoutId } from "@/layouts";

/** One pressed-or-not button per layout, labelled with the layout's short name. */
export function LayoutButtons({
  value,
  onPick,
  labelledBy,
}: {
  value: LayoutId;
  onPick: (layout: LayoutId) => void;
  /** The id of a visible caption; without one the group is named "Keyboard layout". */
  labelledBy?: string;
}) {
  return (
    <div
      className="seg"
      role="group"
      aria-label={labelledBy ? undefined : "Keyboard layout"}
      aria-labelledby={labelledBy}
    >
      {ALL_LAYOUTS.map((id) => (
        <button key={id} type="button" aria-pressed={id === value} onClick={() => onPick(id)}>
          {LAYOUTS[id].short}
        </button>
      ))}
    </div>
  );
}
