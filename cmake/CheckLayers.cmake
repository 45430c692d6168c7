# Checks that the library's folders depend one way: a file may include files
# of its own folder and of the folders below it, never of a folder above.
# Run as the test "layers" (the top CMakeLists.txt registers it):
#   cmake -DSOURCE_DIR=<repository> -DFOLDERS=<folder,...> -P cmake/CheckLayers.cmake
# FOLDERS are the library's folders as the build knows them; each must have
# a place in the order below, so that a new folder is given one.
#
# The order, lowest first. model/project/, the project hub that builds and
# edits every kind of object, stands above the rest of model/ and may reach
# up into every folder; the other sub-folders of a folder share its place.
# pcbpowermap/ includes nothing of the library; it sits below model/, whose
# net assembly reads power maps.
cmake_minimum_required(VERSION 3.25)

set(_order platform io core config properties datasets pcbpowermap model smartparts grid solution interface)
set(_hub model/project)

# Includes that still go up, one line each: "from -> to | why". The check
# fails on an include that goes up and is not listed here, and on a line
# here that no longer matches an include, so the list stays the record of
# what is left.
set(_exceptions
  "datasets/attribute/AttachmentDataSet.cpp -> model/attributes/PRJProperty.h | sheet calls into the class it shows (to be turned around)"
  "datasets/attribute/GeometryDataSet.cpp -> model/objects/PRJTransfObj.h | sheet calls into the class it shows (to be turned around)"
  "datasets/attribute/GeometryDataSet.h -> model/objects/GeometryState.h | sheet calls into the class it shows (to be turned around)"
  "datasets/curves/CapacityCurveDataSet.cpp -> smartparts/GOGenericObject.h | sheet calls into the class it shows (to be turned around)"
  "datasets/curves/FanCurveDataSet.cpp -> smartparts/GOGenericObject.h | sheet calls into the class it shows (to be turned around)"
  "datasets/die/DieDataSet.cpp -> smartparts/GODie.h | sheet calls into the class it shows (to be turned around)"
  "datasets/network/NetworkAssemblyDataSet.cpp -> model/assemblies/PRJNetworkAssembly.h | sheet calls into the class it shows (to be turned around)"
  "datasets/network/NetworkAssemblyDataSet.cpp -> model/assemblies/PRJNetworkNode.h | sheet calls into the class it shows (to be turned around)"
  "datasets/network/NetworkLink.cpp -> model/entity/PRJEntity.h | sheet calls into the class it shows (to be turned around)"
  "datasets/network/NodeNamePropertyParent.cpp -> model/assemblies/PRJNetworkAssembly.h | sheet calls into the class it shows (to be turned around)"
  "datasets/network/NodeNamePropertyParent.cpp -> model/assemblies/PRJNetworkNode.h | sheet calls into the class it shows (to be turned around)"
  "datasets/setup/ConcentrationsTableProperty.cpp -> model/attributes/CountedRef.h | sheet calls into the class it shows (to be turned around)"
  "datasets/setup/ConcentrationsTableProperty.cpp -> model/attributes/PRJProperty.h | sheet calls into the class it shows (to be turned around)"
  "datasets/setup/ModelSetupBase.cpp -> model/setup/PRJGlobalSettings.h | sheet calls into the class it shows (to be turned around)"
  "datasets/setup/ModelSetupBase.cpp -> model/setup/PRJGravity.h | sheet calls into the class it shows (to be turned around)"
  "datasets/setup/ModelSetupBase.cpp -> model/setup/PRJModelData.h | sheet calls into the class it shows (to be turned around)"
  "datasets/setup/ModelSetupBase.cpp -> model/setup/PRJTurbulence.h | sheet calls into the class it shows (to be turned around)"
  "datasets/solver/MonitorPointStopDataSet.cpp -> model/setup/PRJControlEntries.h | sheet calls into the class it shows (to be turned around)"
  "datasets/solver/VariableControlDataSet.cpp -> grid/VariableCodeSelector.h | sheet calls into the class it shows (to be turned around)"
  "datasets/solver/VariableData.h -> grid/VariableCodeSelector.h | sheet calls into the class it shows (to be turned around)"
  "datasets/transient/TransientActivationProperties.cpp -> model/objects/PRJTransfObj.h | sheet calls into the class it shows (to be turned around)"
  "datasets/transient/TransientAttributeList.cpp -> model/attributes/PRJTransientP.h | sheet calls into the class it shows (to be turned around)"
  "datasets/transient/TransientFunctionsData.cpp -> model/attributes/PRJTransientP.h | sheet calls into the class it shows (to be turned around)"
  "datasets/transient/TransientTimeFunctionProperties.cpp -> model/attributes/PRJTransientSubFunction.h | sheet calls into the class it shows (to be turned around)"
  "grid/PRJGridSolution.cpp -> solution/PDMsp.h | grid calls into solution/ (to be moved or put behind an interface)"
  "grid/PRJGridSolution.cpp -> solution/PDSolution.h | grid calls into solution/ (to be moved or put behind an interface)"
  "model/assemblies/PRJComposite.cpp -> smartparts/GOGenericObject.h | object calls into smartparts/ (to be moved or put behind an interface)"
  "model/assemblies/PRJCompositeGridSpace.cpp -> grid/GridSpace.h | object calls into grid/ (to be moved or put behind an interface)"
  "model/assemblies/PRJNetwork.h -> smartparts/CompactNetworkParameters.h | object calls into smartparts/ (to be moved or put behind an interface)"
  "model/assemblies/PRJZRNet.cpp -> grid/PRJBasePoint.h | object calls into grid/ (to be moved or put behind an interface)"
  "model/assemblies/PRJZRNet.cpp -> grid/PRJKeyPointList.h | object calls into grid/ (to be moved or put behind an interface)"
  "model/assemblies/PRJZRNet.cpp -> model/project/ProjectStateFile.h | model class calls into the project hub (to be moved or put behind an interface)"
  "model/attributes/PRJCRACUnitP.h -> smartparts/PRJCapacityCurvePoint.h | object calls into smartparts/ (to be moved or put behind an interface)"
  "model/attributes/PRJCurvePoint.h -> smartparts/PRJCurvePoint.h | object calls into smartparts/ (to be moved or put behind an interface)"
  "model/attributes/PRJResistanceP.h -> smartparts/PRJCurvePoint.h | object calls into smartparts/ (to be moved or put behind an interface)"
  "model/attributes/PRJSourcePSheet.cpp -> model/project/SourceUnitRows.h | model class calls into the project hub (to be moved or put behind an interface)"
  "model/attributes/PRJSurfExchP.h -> smartparts/PRJCurvePoint.h | object calls into smartparts/ (to be moved or put behind an interface)"
  "model/attributes/PRJThermalP.cpp -> model/project/DefaultMaterials.h | model class calls into the project hub (to be moved or put behind an interface)"
  "model/objects/BoundingBoxVisitor.cpp -> smartparts/GOBlockWithHoles.h | object calls into smartparts/ (to be moved or put behind an interface)"
  "model/objects/BoundingBoxVisitor.cpp -> smartparts/GOComponent.h | object calls into smartparts/ (to be moved or put behind an interface)"
  "model/objects/BoundingBoxVisitor.cpp -> smartparts/GOCylinder.h | object calls into smartparts/ (to be moved or put behind an interface)"
  "model/objects/BoundingBoxVisitor.cpp -> smartparts/GOEnclosure.h | object calls into smartparts/ (to be moved or put behind an interface)"
  "model/objects/BoundingBoxVisitor.cpp -> smartparts/GOExtractRectangle.h | object calls into smartparts/ (to be moved or put behind an interface)"
  "model/objects/BoundingBoxVisitor.cpp -> smartparts/GOFan.h | object calls into smartparts/ (to be moved or put behind an interface)"
  "model/objects/BoundingBoxVisitor.cpp -> smartparts/GOFixedFlow.h | object calls into smartparts/ (to be moved or put behind an interface)"
  "model/objects/BoundingBoxVisitor.cpp -> smartparts/GOHeatSink.h | object calls into smartparts/ (to be moved or put behind an interface)"
  "model/objects/BoundingBoxVisitor.cpp -> smartparts/GOHoledCuboid.h | object calls into smartparts/ (to be moved or put behind an interface)"
  "model/objects/BoundingBoxVisitor.cpp -> smartparts/GOPCB.h | object calls into smartparts/ (to be moved or put behind an interface)"
  "model/objects/BoundingBoxVisitor.cpp -> smartparts/GOPerforatedPlate.h | object calls into smartparts/ (to be moved or put behind an interface)"
  "model/objects/BoundingBoxVisitor.cpp -> smartparts/GORecircDev.h | object calls into smartparts/ (to be moved or put behind an interface)"
  "model/objects/BoundingBoxVisitor.cpp -> smartparts/GOSlopingPlate.h | object calls into smartparts/ (to be moved or put behind an interface)"
  "model/objects/BoundingBoxVisitor.cpp -> smartparts/GOSquareDiffuser.h | object calls into smartparts/ (to be moved or put behind an interface)"
  "model/objects/BoundingBoxVisitor.cpp -> smartparts/GOSupplyRectangle.h | object calls into smartparts/ (to be moved or put behind an interface)"
  "model/objects/BoundingBoxVisitor.cpp -> smartparts/GOWire.h | object calls into smartparts/ (to be moved or put behind an interface)"
  "model/objects/BoundingBoxVisitor.cpp -> smartparts/SmartAssembly.h | object calls into smartparts/ (to be moved or put behind an interface)"
  "model/objects/FacedSolid.cpp -> grid/TransientTimeCollector.h | object calls into grid/ (to be moved or put behind an interface)"
  "model/objects/PRJHole.cpp -> smartparts/GOBlockWithHoles.h | object calls into smartparts/ (to be moved or put behind an interface)"
  "model/objects/PRJHoleSlots.cpp -> grid/PRJGrid.h | object calls into grid/ (to be moved or put behind an interface)"
  "model/objects/PRJHoleSlots.cpp -> grid/PRJGridList.h | object calls into grid/ (to be moved or put behind an interface)"
  "model/objects/PRJInitialSubDomain.h -> model/project/PRJInitVarList.h | model class calls into the project hub (to be moved or put behind an interface)"
  "model/objects/PRJPCBPrimitiveCuboid.cpp -> grid/KeyListable.h | object calls into grid/ (to be moved or put behind an interface)"
  "model/objects/PRJRecircDev.cpp -> smartparts/GORecircDev.h | object calls into smartparts/ (to be moved or put behind an interface)"
  "model/objects/PRJResistanceCuboid.cpp -> grid/PRJGrid.h | object calls into grid/ (to be moved or put behind an interface)"
  "model/objects/PRJSolidCuboid.cpp -> smartparts/GOBlockWithHoles.h | object calls into smartparts/ (to be moved or put behind an interface)"
  "model/objects/PRJSolidPrism.cpp -> grid/GeomGridInterface.h | object calls into grid/ (to be moved or put behind an interface)"
  "model/objects/PRJSolidPrism.cpp -> grid/PRJGrid.h | object calls into grid/ (to be moved or put behind an interface)"
  "model/objects/PRJSolidPrism.cpp -> solution/SSSPrismSlopeIterator.h | object calls into solution/ (to be moved or put behind an interface)"
  "model/objects/PRJTet.cpp -> grid/CGPlane.h | object calls into grid/ (to be moved or put behind an interface)"
  "model/objects/PRJTet.cpp -> grid/GeomGridInterface.h | object calls into grid/ (to be moved or put behind an interface)"
  "model/objects/PRJTet.cpp -> grid/PRJGrid.h | object calls into grid/ (to be moved or put behind an interface)"
  "model/objects/PRJTet.cpp -> grid/PRJGridList.h | object calls into grid/ (to be moved or put behind an interface)"
  "model/objects/PRJTet.cpp -> solution/SSSTetSlopeIterator.h | object calls into solution/ (to be moved or put behind an interface)"
  "model/objects/PRJTransfObj.cpp -> grid/GeomGridInterface.h | object calls into grid/ (to be moved or put behind an interface)"
  "model/objects/PRJTransfObj.cpp -> grid/KeyListable.h | object calls into grid/ (to be moved or put behind an interface)"
  "model/objects/PRJTransfObj.cpp -> grid/PRJBasePoint.h | object calls into grid/ (to be moved or put behind an interface)"
  "model/objects/PRJTransfObj.cpp -> solution/SSSBoxCellIterator.h | object calls into solution/ (to be moved or put behind an interface)"
  "model/setup/PRJCRACGroup.h -> model/project/PRJGroup.h | model class calls into the project hub (to be moved or put behind an interface)"
  "model/setup/PRJdata.cpp -> model/project/ProjectRecord.h | model class calls into the project hub (to be moved or put behind an interface)"
  "model/setup/TransientTimeGrid.cpp -> grid/PRJGridList.h | object calls into grid/ (to be moved or put behind an interface)"
  "model/solar/ProjectSolar.cpp -> model/project/Project.h | model class calls into the project hub (to be moved or put behind an interface)"
  "platform/ProductInterface.cpp -> config/ProductConfig.h | platform stand-in reads the product configuration (to be turned around)"
  "properties/AttachmentProperty.cpp -> model/attributes/PRJProperty.h | property calls into the entity it names (to be turned around)"
  "properties/CIGroupAttachmentProperty.cpp -> model/entity/PRJEntity.h | property calls into the entity it names (to be turned around)"
  "properties/ListProperty.cpp -> model/entity/PRJEntity.h | property calls into the entity it names (to be turned around)"
  "properties/NodeNameProperty.cpp -> model/objects/PRJTransfObj.h | property calls into the entity it names (to be turned around)"
  "properties/NodeNamePropertyParentInterface.cpp -> model/objects/PRJTransfObj.h | property calls into the entity it names (to be turned around)"
  "smartparts/GOHeatSinkCheck.cpp -> grid/GridSpace.h | smart part calls into grid/ (to be moved or put behind an interface)"
  "smartparts/GONetworkConversion.cpp -> grid/PRJBasePoint.h | smart part calls into grid/ (to be moved or put behind an interface)"
  "smartparts/GOSlopingPlate.cpp -> grid/KeyListable.h | smart part calls into grid/ (to be moved or put behind an interface)"
)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckLayers: SOURCE_DIR is not set")
endif()

set(_problems "")

string(REPLACE "," ";" _folders "${FOLDERS}")
foreach(folder ${_folders})
  if(NOT folder IN_LIST _order)
    list(APPEND _problems "folder ${folder}/ has no place in the order of layers")
  endif()
endforeach()

# The rank of the folder a path lies in, twice its place in the order, or
# -1 when it is not a library folder. The hub ranks just above the rest of
# model/ when it is included, and above every folder when it includes.
function(_layer_rank path role out)
  if(path MATCHES "^${_hub}/")
    if(role STREQUAL "from")
      list(LENGTH _order n)
      math(EXPR rank "2 * ${n}")
    else()
      list(FIND _order model rank)
      math(EXPR rank "2 * ${rank} + 1")
    endif()
    set(${out} ${rank} PARENT_SCOPE)
    return()
  endif()
  string(REGEX MATCH "^[^/]+" top "${path}")
  list(FIND _order "${top}" rank)
  if(rank GREATER -1)
    math(EXPR rank "2 * ${rank}")
  endif()
  set(${out} ${rank} PARENT_SCOPE)
endfunction()

set(_found "")
foreach(folder ${_order})
  if(NOT IS_DIRECTORY ${SOURCE_DIR}/${folder})
    continue()
  endif()
  file(GLOB_RECURSE _files RELATIVE ${SOURCE_DIR}
    ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.hpp
    ${SOURCE_DIR}/${folder}/*.inl ${SOURCE_DIR}/${folder}/*.cpp)
  list(SORT _files)
  foreach(file ${_files})
    _layer_rank(${file} from from_rank)
    file(STRINGS ${SOURCE_DIR}/${file} _lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${_lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" target "${line}")
      _layer_rank(${target} to to_rank)
      if(to_rank GREATER from_rank)
        list(APPEND _found "${file} -> ${target}")
      endif()
    endforeach()
  endforeach()
endforeach()

set(_listed "")
foreach(entry ${_exceptions})
  if(NOT entry MATCHES "^([^ ]+ -> [^ ]+) \\| .+$")
    list(APPEND _problems "exception without the form \"from -> to | why\": ${entry}")
    continue()
  endif()
  list(APPEND _listed "${CMAKE_MATCH_1}")
endforeach()

foreach(edge ${_found})
  if(NOT edge IN_LIST _listed)
    list(APPEND _problems "include of a higher folder: ${edge}")
  endif()
endforeach()
foreach(edge ${_listed})
  if(NOT edge IN_LIST _found)
    list(APPEND _problems "listed exception no longer found (remove it): ${edge}")
  endif()
endforeach()

list(LENGTH _found _found_count)
list(LENGTH _listed _listed_count)
if(_problems)
  list(JOIN _order ", " _order_text)
  list(JOIN _problems "\n  " _text)
  message(FATAL_ERROR "Layers of the library:\n  ${_text}\n"
    "Order, lowest first: ${_order_text} (${_hub}/ above the rest of model/, and may include any folder).")
endif()
message(STATUS "Layers of the library: ${_found_count} includes go up, all listed as exceptions")
