// An input method left on: while it composes in the box, a word would count as one
// keystroke and Space could commit a Chinese candidate. A page cannot switch the input
// method off as the desktop editions do, so it asks the learner to, for as long as a
// composition lasts.
export function noticeComposition(input, notice) {
  input.addEventListener('compositionstart', () => { notice.hidden = false; });
  input.addEventListener('compositionend', () => { notice.hidden = true; });
}
