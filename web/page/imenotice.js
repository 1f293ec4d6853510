// An input method left on: while it composes in the box, a word would count as one
// keystroke and Space could commit a Chinese candidate. A page cannot switch the input
// method off as the desktop editions do, so it asks the learner to, for as long as a
// composition lasts. A touch keyboard composes every word as a matter of course, and its
// letters count as they come (keys.js): there the notice would only be in the way.
import { TOUCH_QUERY } from './keys.js';

export function noticeComposition(input, notice) {
  const touch = input.ownerDocument.defaultView.matchMedia?.(TOUCH_QUERY);
  input.addEventListener('compositionstart', () => { notice.hidden = Boolean(touch?.matches); });
  input.addEventListener('compositionend', () => { notice.hidden = true; });
}
