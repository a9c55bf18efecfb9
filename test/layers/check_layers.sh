#!/usr/bin/env bash
# Reads every project include of the sources (tests, fuzz targets and benchmarks aside) and
# fails on one that points against the layers: a folder may include only itself and the
# folders its line below names.
#
#   test/layers/check_layers.sh [SOURCE_ROOT]
set -uo pipefail
root=${1:-$(cd "$(dirname "$0")/../.." && pwd)}
cd "$root" || exit 2

business="front front_manager shop catalogues warehouse hotel fitness crm tax_ppd integrations"
base="common tarvik/core"
declare -A allowed=(
    [common]="common"
    [tarvik/core]="$base"
    [tarvik/controls]="$base tarvik/controls"
    [tarvik/forms]="$base tarvik/controls tarvik/forms"
    [tarvik/settings]="$base tarvik/controls tarvik/forms tarvik/settings"
    # The report layer: every subsystem prints through it.
    [tarvik/reports]="$base tarvik/controls tarvik/forms tarvik/reports"
    [tarvik/fiscal]="$base tarvik/fiscal"
    [tarvik/devices]="$base tarvik/fiscal tarvik/devices"
    [saveno]="common saveno"
    [quoril]="common quoril"
    [mirellon]="common mirellon"
    [brastel]="common brastel"
)
below_business="$base tarvik/controls tarvik/forms tarvik/settings tarvik/reports tarvik/fiscal tarvik/devices"
for b in $business; do allowed[tarvik/$b]="$below_business tarvik/$b"; done
# The shop and the manager's screens are fronts: they stand on the order screen's routines.
allowed[tarvik/shop]+=" tarvik/front"
allowed[tarvik/front_manager]+=" tarvik/front"
# The fitness desk sells on restaurant cheques: it stands on the order screen, the payment
# window and the front's current cheque.
allowed[tarvik/fitness]+=" tarvik/front"
# Goods documents and the hotel's windows name the catalogues' records (counterparties,
# goods, reference dictionaries) and take their pickers; the hotel's channel manager talks
# through the outside services' HTTPS client.
allowed[tarvik/warehouse]+=" tarvik/catalogues"
# The supplier-request journal asks counts on a touch workstation with the shop's number pad.
allowed[tarvik/warehouse]+=" tarvik/shop"
allowed[tarvik/hotel]+=" tarvik/catalogues tarvik/integrations"
# The call centre's orders are front cheques: its editor stands on the order screen's
# routines, printing and payment window, and picks agents and sales in the catalogues.
allowed[tarvik/crm]+=" tarvik/front tarvik/catalogues"
# The halls catalogue picks its subdivision and stands on the reference catalogues.
allowed[tarvik/fitness]+=" tarvik/catalogues"
# The guests' temporary cards are read with the front's card-reader dialog.
allowed[tarvik/hotel]+=" tarvik/front"
# Completion certificates have goods lines and are paid like the goods bills.
allowed[tarvik/crm]+=" tarvik/warehouse"
# The hotel makes completion certificates from its cheques in the certificates journal.
allowed[tarvik/hotel]+=" tarvik/crm"
# The reservation line opens the report chooser of the manager's screens for its own id.
allowed[tarvik/hotel]+=" tarvik/front_manager"

folder_of() {
    case "$1" in
        tarvik/*/*) local rest=${1#tarvik/}; echo "tarvik/${rest%%/*}" ;;
        tarvik/*) echo "tarvik" ;;
        *) echo "${1%%/*}" ;;
    esac
}

bad=0
while IFS= read -r file; do
    case "$file" in
        */tests/*|*/fuzz/*|test/*|bench/*) continue ;;
    esac
    from=$(folder_of "$file")
    [ -n "${allowed[$from]+x}" ] || continue   # the program's top (tarvik/app, main) may use all
    while IFS= read -r inc; do
        to=$(folder_of "$inc")
        ok=0
        for a in ${allowed[$from]}; do [ "$a" = "$to" ] && ok=1 && break; done
        if [ $ok = 0 ]; then
            echo "$file includes $inc: $from may use only ${allowed[$from]}"
            bad=1
        fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\/[^"]*\)".*/\1/p' "$file" \
             | grep -E '^(common|tarvik|saveno|quoril|mirellon|brastel)/')
done < <(git ls-files '*.h' '*.cpp' 2>/dev/null || find . -name '*.h' -o -name '*.cpp' | sed 's#^\./##')
exit $bad
